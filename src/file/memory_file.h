#pragma once

#include <cstdint>
#include <memory>

#include "file/file.h"

namespace Common {

// A file kept in memory. It can be positioned anywhere; a write beyond its end fills the gap with zeros.
class MemoryFile : public rio_file {
 public:
  // Writing stops here, without an error. Truncating to more fails.
  static constexpr std::uint64_t kMaxSize = 0x40000000;

  // Null when the file is empty. Valid until the next write or truncation.
  virtual const char* GetData() = 0;
};

std::unique_ptr<MemoryFile> CreateMemoryFile();

}  // namespace Common
