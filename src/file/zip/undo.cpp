#include "file/zip/undo.h"

#include <algorithm>

#include "file/zip/positioned_io.h"

namespace Zip {

Backup::Backup(rio_file& file, std::uint64_t position, std::uint64_t size)
    : file_(file), position_(position), length_(file.GetSize()) {
  if (position < length_) bytes_ = ReadBytesAt(file, position, std::min(size, length_ - position));
}

void Backup::Restore() const {
  if (bytes_.empty()) return;
  // The length comes first: on a full disk that frees the room which rewriting may need.
  DespiteError(file_, [&] { file_.Truncate(length_); });
  DespiteError(file_, [&] { WriteAt(file_, position_, {bytes_}); });
}

}  // namespace Zip
