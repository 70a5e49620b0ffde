#pragma once

#include <bit>
#include <cstddef>

namespace Testing {

// The slot of a virtual operation in its class's table; -1 for one that is not virtual.
// In the Itanium ABI a pointer to a virtual member holds 1 plus the slot's offset in bytes.
template <typename Class, typename Signature>
int SlotOf(Signature Class::*operation) {
  struct MemberPointer {
    std::size_t target;
    std::ptrdiff_t adjustment;
  };
  const std::size_t target = std::bit_cast<MemberPointer>(operation).target;
  return target % 2 == 1 ? static_cast<int>(target / sizeof(void*)) : -1;
}

}  // namespace Testing
