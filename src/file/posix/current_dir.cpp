#include "file/posix/current_dir.h"

#include <unistd.h>

#include <array>

#include "file/posix/dir.h"

std::unique_ptr<rio_dir> OpenCurrentDir() {
  // Plain storage, so that the way in stays open while the module unloads.
  using PathBuffer = std::array<char, 4096>;
  static const PathBuffer working_dir_buffer = [] {
    PathBuffer path{};
    return getcwd(path.data(), path.size()) ? path : PathBuffer{'/'};
  }();
  return std::make_unique<posix_dir>(working_dir_buffer.data());
}
