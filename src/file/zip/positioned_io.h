#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "file/file.h"

// Exact transfers at a position. A failure stays pending on the file, and what was read then means nothing. While one
// is pending they do nothing, so a run of them needs one check at its end.
namespace Zip {

// False when the file then holds an error.
bool ReadAt(ri_file& file, std::uint64_t position, void* buffer, std::uint64_t size);
bool WriteAt(ro_file& file, std::uint64_t position, std::initializer_list<std::string_view> pieces);

// Allocates `size` bytes, which the caller has held against the file. Lack of memory is the file's error too.
std::string ReadBytesAt(ri_file& file, std::uint64_t position, std::uint64_t size);

template <typename Record>
Record ReadRecordAt(ri_file& file, std::uint64_t position) {
  Record record{};
  ReadAt(file, position, &record, sizeof record);
  return record;
}

}  // namespace Zip
