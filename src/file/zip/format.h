#pragma once

#include <cstdint>
#include <string_view>

// The records of a zip archive, as they lie in the file. See docs/formats.md.
namespace Zip {

inline constexpr std::uint16_t kStored = 0;
inline constexpr std::uint16_t kDeflated = 8;
// As zlib's window bits: a 32 KiB window, and no wrapper around the stream.
inline constexpr int kRawDeflate = -15;

// The flag of an entry whose `Content` follows its data instead of standing in its local header.
inline constexpr std::uint16_t kHasDataDescriptor = 1 << 3;

// Version 2.0 of the format brought deflate.
inline constexpr std::uint16_t kVersion = 20;

inline constexpr std::uint16_t kMaxEntries = 0xFFFF;
inline constexpr std::uint16_t kMaxFieldLength = 0xFFFF;
inline constexpr std::uint32_t kMaxEntrySize = 0xFFFFFFFF;
// One more would tell other programs to look for a zip64 record.
inline constexpr std::uint32_t kMaxOffset = 0xFFFFFFFE;

struct [[gnu::packed]] Content {
  std::uint32_t crc = 0;
  std::uint32_t compressed_size = 0;
  std::uint32_t size = 0;

  bool operator==(const Content&) const = default;
};

// What both headers of an entry say.
struct [[gnu::packed]] EntryInfo {
  std::uint16_t version_needed = kVersion;
  std::uint16_t flags = 0;
  std::uint16_t method = kDeflated;
  std::uint16_t time = 0;
  std::uint16_t date = 0;
  Content content;
  std::uint16_t name_length = 0;
  std::uint16_t extra_length = 0;
};

// Followed by the name, the extra field and the data.
struct [[gnu::packed]] LocalHeader {
  static constexpr std::uint32_t kSignature = 0x04034B50;

  std::uint32_t signature = kSignature;
  EntryInfo info;

  std::uint64_t DistanceToData() const { return sizeof *this + info.name_length + info.extra_length; }
};

// Followed by the name, the extra field and the entry's comment.
struct [[gnu::packed]] CentralHeader {
  static constexpr std::uint32_t kSignature = 0x02014B50;

  std::uint32_t signature = kSignature;
  std::uint16_t version_made_by = kVersion;
  EntryInfo info;
  std::uint16_t comment_length = 0;
  std::uint16_t disk = 0;
  std::uint16_t internal_attributes = 0;
  std::uint32_t external_attributes = 0;
  std::uint32_t offset = 0;  // Of the local header.
};

// Follows the central directory, and is followed by the archive's comment.
struct [[gnu::packed]] EndRecord {
  static constexpr std::uint32_t kSignature = 0x06054B50;

  std::uint32_t signature = kSignature;
  std::uint16_t disk = 0;
  std::uint16_t directory_disk = 0;
  std::uint16_t entries_on_disk = 0;
  std::uint16_t entries = 0;
  std::uint32_t directory_size = 0;
  std::uint32_t directory_offset = 0;
  std::uint16_t comment_length = 0;

  bool operator==(const EndRecord&) const = default;
};

static_assert(sizeof(LocalHeader) == 30 && sizeof(CentralHeader) == 46 && sizeof(EndRecord) == 22);

// The view lives as long as `record`.
template <typename Record>
std::string_view BytesOf(const Record& record) {
  return {reinterpret_cast<const char*>(&record), sizeof record};
}

}  // namespace Zip
