#include "file/zip/end_search.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "file/zip/elf_section.h"
#include "file/zip/errors.h"
#include "file/zip/format.h"
#include "file/zip/positioned_io.h"

namespace Zip {
namespace {

// How far before the end of the file an end record may start.
constexpr std::uint64_t kReach = 65535;
constexpr std::uint64_t kWindowSize = 1024;

// Reports no failure, since the search of the tail follows.
std::uint64_t SearchCentralDirInElf(ri_file& file) {
  std::uint64_t position = 0;
  const std::optional<Section> section = GetElfZipSection(file);
  if (section && section->offset + section->size >= sizeof(EndRecord)) {
    position = section->offset + section->size - sizeof(EndRecord);
    if (ReadRecordAt<EndRecord>(file, position).signature != EndRecord::kSignature) position = 0;
  }
  return file.TakeLastError() ? 0 : position;
}

std::uint64_t SearchTail(ri_file& file) {
  const std::string_view signature = BytesOf(EndRecord::kSignature);
  const std::uint64_t size = file.GetSize();
  if (size <= sizeof(EndRecord)) return 0;

  const std::uint64_t first = size > kReach ? size - kReach : 1;
  std::uint64_t end = size - sizeof(EndRecord) + signature.size();
  std::array<char, kWindowSize> window{};
  while (end >= first + signature.size()) {
    const std::uint64_t count = std::min(end - first, kWindowSize);
    const std::uint64_t start = end - count;
    if (!ReadAt(file, start, window.data(), count)) break;
    const std::size_t hit = std::string_view(window.data(), count).rfind(signature);
    if (hit != std::string_view::npos) return start + hit;
    // The signature may lie across the edge of a window.
    end = start + signature.size() - 1;
  }
  return 0;
}

}  // namespace
}  // namespace Zip

std::uint64_t SearchCentralDir(ri_file& file, Common::Error& error) {
  std::uint64_t position = 0;
  // An error that the file came with is not the ELF search's to drop.
  if (!file.HasError()) position = Zip::SearchCentralDirInElf(file);
  if (position == 0) position = Zip::SearchTail(file);

  if (position != 0) {
    error = {};
  } else if (file.HasError()) {
    error = Zip::ErrorFrom(file, FileError::ReadFailed, Zip::kReaderSource.At("SearchCentralDir", 460));
  } else {
    error = Common::Error(FileError::Corrupted, Zip::kReaderSource.At("SearchCentralDir", 472));
  }
  return position;
}
