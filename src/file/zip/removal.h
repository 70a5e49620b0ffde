#pragma once

#include "base/error.h"
#include "file/file.h"
#include "file/zip/central_directory.h"
#include "file/zip/state.h"

namespace Zip {

// Takes `removed`, one of the entries of `state`, out of the archive, or fails and leaves the archive as it was.
// `file` is the file of `state`. Throws `std::bad_alloc`, but only before it writes.
Common::Error RemoveEntry(const zip_file_state& state, rio_file& file, const Entry& removed);

}  // namespace Zip
