/*
 * Opens the archive and wraps its state in a directory object; the cause of a failure is dropped,
 * leaving only null.
 */
#include "file/zip/reader.h"

#include <new>
#include <utility>

#include "file/zip/directory.h"
#include "file/zip/state.h"

std::unique_ptr<si_dir> OpenZipReader(std::unique_ptr<ri_file> file) {
  Common::Error ignored;
  std::shared_ptr<zip_file_state> state = Zip::OpenArchive(std::move(file), ignored);
  return std::unique_ptr<si_dir>(state ? new (std::nothrow) zip_file_impl(std::move(state)) : nullptr);
}
