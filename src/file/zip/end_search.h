#pragma once

#include <cstdint>

#include "base/error.h"
#include "file/file.h"

// The position of the archive's end record: at the end of an ELF file's ".zip" section, or else the one nearest to the
// end of the file. 0 when there is none. `error` receives the outcome, and `file` is left without one.
std::uint64_t SearchCentralDir(ri_file& file, Common::Error& error);
