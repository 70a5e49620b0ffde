#pragma once

#include <cstdint>
#include <memory>

#include "base/error.h"
#include "base/locks.h"
#include "file/file.h"
#include "file/zip/central_directory.h"
#include "file/zip/format.h"

// One open archive, shared by its directories and entry files. It tells what the file held when it was opened.
struct zip_file_state {
  std::unique_ptr<ri_file> file;
  Common::Mutex lock;      // Of the file, among entry files.
  std::uint64_t base = 0;  // The position in the file from which the archive's offsets count.
  Zip::EndRecord end;
  // Shared with iterators and identifiers, which do not keep the file open.
  const std::shared_ptr<Zip::CentralDirectory> directory = std::make_shared<Zip::CentralDirectory>();

  std::uint64_t DirectoryPosition() const { return base + end.directory_offset; }
  std::uint64_t EndPosition() const { return DirectoryPosition() + end.directory_size; }
};

namespace Zip {

// Takes `file` over and reads its central directory. Null, with the cause in `error`, when it is no archive.
std::shared_ptr<zip_file_state> OpenArchive(std::unique_ptr<ri_file> file, Common::Error& error);

}  // namespace Zip
