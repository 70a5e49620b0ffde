#pragma once

#include <memory>
#include <string>

#include "file/file.h"
#include "file/zip/state.h"

namespace Zip {

// A deflated entry that goes where the central directory lies now. `file` is the file of `state`, and the archive has
// room for one more entry and for `name`. A failure to begin is the entry's own last error.
//
// Destroying an entry that was written to completes the archive, or puts it back as it was; the outcome becomes the
// last error of `writer`, if that still lives. Throws `std::bad_alloc`.
std::unique_ptr<o_file> CreateEntry(std::shared_ptr<zip_file_state> state, rio_file& file, std::string name,
                                    std::weak_ptr<file_object> writer);

}  // namespace Zip
