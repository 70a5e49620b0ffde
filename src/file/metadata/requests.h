#pragma once

#include <cstdint>

#include "file/dir.h"

// The IOCTL requests with which backup and restore reach an entry's metadata. Their layouts are shared with the agent.
// Times are milliseconds since 1970-01-01 UTC.

// To a file.

struct set_file_times_request : ioctl_request {
  static constexpr std::uint32_t kCode = FourCC("SFTM");
  std::int64_t modification;
  std::int64_t creation;
  std::int64_t access;
};

struct get_file_flags_request : ioctl_request {
  static constexpr std::uint32_t kCode = FourCC("GUFL");
  std::uint64_t flags;  // Out: the inode flags, in the low half.
};

struct set_file_value_request : ioctl_request {
  static constexpr std::uint32_t kCode = FourCC("SMUF");
  std::uint64_t value;
};

// To a directory, about its entry `name`.

struct set_times_request : ioctl_request {
  static constexpr std::uint32_t kCode = FourCC("STME");
  const char16_t* name;
  std::int64_t modification;
  std::int64_t creation;
  std::int64_t access;
};

struct get_named_value_request : ioctl_request {
  static constexpr std::uint32_t kCode = FourCC("GMFN");
  const char16_t* name;
  std::uint32_t value;  // Out.
};

struct set_named_value_request : ioctl_request {
  static constexpr std::uint32_t kCode = FourCC("SMFN");
  const char16_t* name;
  std::uint64_t value;
};

// Each issues its request and takes the error out. A result counts only after a success.

Common::Error IoctlGetFileFlags(i_dir& directory, const char16_t* name, std::uint32_t& flags);
Common::Error IoctlSetFileValue(file_object& file, std::uint64_t value);
Common::Error IoctlGetNamedValue(o_dir& directory, const char16_t* name, std::uint32_t& value);
Common::Error IoctlSetNamedValue(o_dir& directory, const char16_t* name, std::uint64_t value);
