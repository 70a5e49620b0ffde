#pragma once

#include <utility>

#include "base/safe_close.h"

namespace Common {

// Owns a file descriptor, or none (any negative number).
class UniqueFd {
 public:
  UniqueFd() = default;
  explicit UniqueFd(int descriptor) : descriptor_(descriptor) {}
  UniqueFd(UniqueFd&& other) noexcept : descriptor_(other.Release()) {}
  UniqueFd& operator=(UniqueFd&& other) noexcept {
    Reset(other.Release());
    return *this;
  }
  ~UniqueFd() { Reset(); }

  explicit operator bool() const { return descriptor_ >= 0; }
  int Get() const { return descriptor_; }
  [[nodiscard]] int Release() noexcept { return std::exchange(descriptor_, -1); }

  void Reset(int descriptor = -1) noexcept {
    if (const int old = std::exchange(descriptor_, descriptor); old >= 0) SafeClose(old);
  }

 private:
  int descriptor_ = -1;
};

}  // namespace Common
