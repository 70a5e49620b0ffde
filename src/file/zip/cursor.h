#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "base/locks.h"
#include "file/file.h"
#include "file/zip/state.h"

namespace Zip {

// Reads the archive's file from a position of its own, and keeps the archive open. The cursors of one archive may be
// used on different threads; each takes the failures of its reads out of the shared file.
class Cursor final : public i_file {
 public:
  Cursor(std::shared_ptr<zip_file_state> state, std::uint64_t offset)
      : state_(std::move(state)), position_(state_->base + offset) {}

  void Read(void* buffer, std::uint64_t size, std::uint64_t* got) override {
    *got = 0;
    if (HasError() || size == 0) return;
    const Common::ScopedLock lock(state_->lock);
    ri_file& file = *state_->file;
    file.SeekSet(position_);
    file.Read(buffer, size, got);
    SetLastError(file.TakeLastError());
    if (HasError()) *got = 0;
    position_ += *got;
  }

  void Skip(std::uint64_t size) { position_ += size; }

 private:
  const std::shared_ptr<zip_file_state> state_;
  std::uint64_t position_;
};

}  // namespace Zip
