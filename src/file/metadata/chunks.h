#pragma once

#include <cstdint>

#include "file/dir.h"

// The payloads of the chunks that one directory entry is saved as. Each structure is stored as it lies in memory.

enum class ChunkKind : std::uint8_t {
  DosAttributes = 1,       // u32.
  WindowsStream = 2,       // `WindowsStreamHeader`s, each followed by its name and data. Only restored.
  Unsupported = 3,         // Refused as long as there is no entry, then ignored.
  Content = 4,             // The file's bytes.
  Times = 5,               // `EntryTimes`.
  PosixAttributes = 6,     // `PosixAttributes`.
  ExtendedAttributes = 7,  // `ExtendedAttributeHeader`s, each followed by its name and value.
  InodeFlags = 8,          // u32. Only saved.
  EntryValue = 10,         // u32 that means something only to the directories that supply it.
};

inline constexpr std::uint32_t kDosDirectory = 0x10;

// Some directories give a regular file the type 6.
constexpr bool IsRegular(entry_type type) { return type == entry_type::File || type == entry_type{6}; }

#pragma pack(push, 1)

// Milliseconds since 1970-01-01 UTC; 0 when unknown.
struct EntryTimes {
  bool AreKnown() const { return modification != 0 || creation != 0; }

  std::int64_t modification = 0;
  std::int64_t creation = 0;
};

// Behind it, a device has its `DeviceNumber`; a symbolic link has a u16 count, and then that many UTF-16 units of its
// target and a NUL.
struct PosixAttributes {
  std::uint32_t size = 0;  // With what follows.
  entry_type type = entry_type::File;
  std::uint32_t owner = 0;
  std::uint32_t group = 0;
  std::uint32_t mode = 0;  // With the type bits.
};

struct DeviceNumber {
  std::uint32_t major = 0;
  std::uint32_t minor = 0;
};

struct ExtendedAttributeHeader {
  std::uint16_t name_size = 0;  // With its NUL.
  std::uint64_t value_size = 0;
};

struct WindowsStreamHeader {
  static constexpr std::uint32_t kData = 1;
  static constexpr std::uint32_t kSparseBlock = 9;  // Its data begins with a u64 file offset.

  std::uint32_t id = 0;
  std::uint32_t attributes = 0;
  std::uint64_t data_size = 0;
  std::uint32_t name_size = 0;
};

#pragma pack(pop)
