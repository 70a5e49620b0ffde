#pragma once

#include <memory>

#include "file/file.h"
#include "file/zip/format.h"
#include "file/zip/state.h"

namespace Zip {

// The entry that `header` describes, to be read once from its start. The read after the last byte checks the CRC.
// A failure to open it is the file's own last error; null only when there is no memory.
std::unique_ptr<si_file> OpenEntry(std::shared_ptr<zip_file_state> state, const CentralHeader& header);

}  // namespace Zip
