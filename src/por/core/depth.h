#pragma once

#include <cstddef>

#include "por/core/errors.h"

namespace Por {

// The most levels of units, the root included, that a tree is built with. Destruction and the algorithms recurse once
// for each level, so a tree without a bound would overflow the stack.
inline constexpr std::size_t kMaxDepth = 1024;

// Throws `Errors::OutOfRange` unless one more unit fits below `open_levels` nested ones.
inline void EnsureRoomBelow(std::size_t open_levels, const Common::ErrorLocation& location) {
  if (open_levels >= kMaxDepth) throw ModuleError(MakeError(Errors::OutOfRange, location));
}

}  // namespace Por
