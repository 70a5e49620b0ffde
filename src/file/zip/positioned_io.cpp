/*
 * Puts a seek in front of each exact read or write. The file's pending error is the only state
 * that links one call to the next, so the first failure turns the later transfers into no-ops.
 */
#include "file/zip/positioned_io.h"

#include <new>

#include "file/zip/errors.h"

namespace Zip {
namespace {

// A seek does not wait for a pending error to be taken, and could replace it.
bool Seek(raccess_file& file, std::uint64_t position) {
  if (!file.HasError()) file.SeekSet(position);
  return !file.HasError();
}

}  // namespace

bool ReadAt(ri_file& file, std::uint64_t position, void* buffer, std::uint64_t size) {
  return Seek(file, position) && ReadExact(file, buffer, size);
}

bool WriteAt(ro_file& file, std::uint64_t position, std::initializer_list<std::string_view> pieces) {
  if (!Seek(file, position)) return false;
  for (const std::string_view piece : pieces) {
    // A failure leaves the earlier pieces written; undoing them is up to the caller.
    if (!piece.empty() && !WriteAll(file, piece.data(), piece.size())) return false;
  }
  return true;
}

std::string ReadBytesAt(ri_file& file, std::uint64_t position, std::uint64_t size) {
  try {
    std::string bytes(size, '\0');
    if (ReadAt(file, position, bytes.data(), size)) return bytes;
  } catch (const std::bad_alloc&) {
    file.FailUnlessFailed(FileError::OutOfMemory, kReaderSource.At("ReadBytesAt", 40));
  }
  // A failed read ends here too. A `size` of 0 also gives an empty string, so only the file's
  // error tells failure.
  return {};
}

}  // namespace Zip
