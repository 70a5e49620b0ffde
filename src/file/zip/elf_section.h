#pragma once

#include <cstdint>
#include <optional>

#include "file/file.h"

namespace Zip {

// Lies inside its file.
struct Section {
  std::uint64_t offset;
  std::uint64_t size;
};

// The first section named ".zip". Nothing when `file` is no sound ELF file or has no such section, and when it fails;
// its error then stays pending.
std::optional<Section> GetElfZipSection(ri_file& file);

}  // namespace Zip
