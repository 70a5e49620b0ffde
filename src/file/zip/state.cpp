/*
 * Turns a file into the shared state of an open archive. `Load` finds the end record, checks it,
 * works out where the archive begins and then has the central directory parsed. The state owns the
 * file before loading starts, so a failed load destroys both.
 */
#include "file/zip/state.h"

#include <new>
#include <string>
#include <utility>

#include "file/zip/end_search.h"
#include "file/zip/errors.h"
#include "file/zip/positioned_io.h"

namespace Zip {
namespace {

using Common::Error;

constexpr Common::ErrorLocation Site(std::uint32_t line) { return kReaderSource.At("zip_file_impl", line); }

// One disk, at least one entry, and a central directory that fits in front of the record.
bool IsConsistent(const EndRecord& end, std::uint64_t position) {
  // The sum is taken in 64 bits, as two 32-bit fields could wrap around and pass.
  return end.disk == 0 && end.directory_disk == 0 && end.entries_on_disk == end.entries && end.entries != 0 &&
         std::uint64_t{end.directory_offset} + end.directory_size <= position;
}

Error Load(zip_file_state& state) {
  ri_file& file = *state.file;
  Error error;
  const std::uint64_t position = SearchCentralDir(file, error);
  if (error) return error;

  state.end = ReadRecordAt<EndRecord>(file, position);
  if (file.HasError()) return ErrorFrom(file, FileError::ReadFailed, Site(235));
  if (!IsConsistent(state.end, position)) return {FileError::Corrupted, Site(244)};
  // The directory is taken to end right where the record starts, so bytes in front of the archive
  // only raise `base`. With the record at 1000, a directory of 100 bytes and an offset of 700,
  // `base` is 200 and the directory is read from 900. `IsConsistent` has ruled out a result below
  // zero.
  state.base = position - state.end.directory_size - state.end.directory_offset;

  // The size is at most `position` by now, which bounds the allocation.
  std::string bytes = ReadBytesAt(file, state.DirectoryPosition(), state.end.directory_size);
  if (file.HasError()) return ErrorFrom(file, FileError::ReadFailed, Site(258));
  if (!state.directory->Load(std::move(bytes), state.end.entries)) return {FileError::Corrupted, Site(264)};
  return {};
}

}  // namespace

std::shared_ptr<zip_file_state> OpenArchive(std::unique_ptr<ri_file> file, Error& error) {
  if (!file) {
    error = Error(FileError::OpenFailed, Site(222));
    return nullptr;
  }
  try {
    auto state = std::make_shared<zip_file_state>();
    state->file = std::move(file);
    error = Load(*state);
    if (!error) return state;
  } catch (const std::bad_alloc&) {
    error = Error(FileError::OutOfMemory, Site(226));
  }
  return nullptr;
}

}  // namespace Zip
