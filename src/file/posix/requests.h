#pragma once

#include <array>
#include <cstdint>

#include "file/file_object.h"
#include "file/metadata/requests.h"

// The IOCTL requests that local files and directories answer, besides those of backup and restore. Their layouts are
// shared with the agent.

// ---- To a file ----

// Where on its device the current position lies, in sectors of 512 bytes. Needs CAP_SYS_RAWIO.
struct get_sector_request : ioctl_request {
  static constexpr std::uint32_t kCode = FourCC("GSEC");
  static constexpr std::uint64_t kHole = ~std::uint64_t{0};

  std::uint64_t sector = 0;        // Out.
  std::uint64_t sectors_left = 0;  // Out: to the end of the file system's block.
  std::uint8_t reserved = 0;       // Out: always 0.
};

// Any ioctl of the system. Its failure is no error of the file.
struct system_ioctl_request : ioctl_request {
  static constexpr std::uint32_t kCode = FourCC("UIOC");

  std::uint32_t number = 0;
  std::uint64_t argument = 0;
  std::int32_t result = 0;        // Out.
  std::int32_t error_number = 0;  // Out, when the result is not 0.
};

// From now on every write appends.
struct append_mode_request : ioctl_request {
  static constexpr std::uint32_t kCode = FourCC("SAMI");
};

// The flags that `chattr` changes, in the low half of the word.
struct set_file_flags_request : ioctl_request {
  static constexpr std::uint32_t kCode = FourCC("SUFL");

  std::uint64_t flags = 0;
};

// Makes a range a hole. The file keeps its size.
struct punch_hole_request : ioctl_request {
  static constexpr std::uint32_t kCode = FourCC("SDAT");

  std::int64_t offset = 0;
  std::int64_t length = 0;
};

// ---- To a directory ----

// The device that holds the directory or, while that does not exist, its nearest ancestor.
struct get_device_request : ioctl_request {
  static constexpr std::uint32_t kCode = FourCC("GSYP");

  std::array<std::uint64_t, 2> reserved{};
  const char16_t* full_path = nullptr;  // Out. The directory owns the text.
  std::uint32_t major = 0;              // Out.
  std::uint32_t minor = 0;              // Out.
};

// The name of the directory's file system, in upper case; empty for one that is not known.
struct file_system_request : ioctl_request {
  static constexpr std::uint32_t kCode = FourCC("GFST");

  std::array<char16_t, 16> name{};  // Out. Nothing is written behind its NUL.
};
