#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "file/file.h"

// Taking back what was written to a file that has failed. The failure stays pending throughout; when the repair fails
// as well, nothing more can be done, and the first failure remains the one to report.
namespace Zip {

template <typename Repair>
void DespiteError(file_object& file, Repair repair) {
  Common::Error failure = file.TakeLastError();
  repair();
  file.SetLastError(std::move(failure));
}

// The length of a file, and some of its bytes that are about to be overwritten.
class Backup {
 public:
  // Keeps up to `size` bytes from `position`. A failure stays pending on `file`, and leaves nothing to restore.
  Backup(rio_file& file, std::uint64_t position, std::uint64_t size);

  void Restore() const;

 private:
  rio_file& file_;
  std::uint64_t position_;
  std::uint64_t length_;
  std::string bytes_;
};

}  // namespace Zip
