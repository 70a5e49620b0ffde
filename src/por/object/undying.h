#pragma once

#include <cstddef>
#include <new>

namespace Por {

// The one `Stateless` object of the process. It is never destroyed and owns no memory, so static destructors may use it
// in any order, and unloading the module leaves nothing behind.
template <typename Stateless>
Stateless& Undying() {
  static_assert(sizeof(Stateless) <= sizeof(void*), "only a pointer to its virtual table may be left undestroyed");
  alignas(Stateless) static std::byte storage[sizeof(Stateless)];
  static Stateless* const object = new (storage) Stateless;
  return *object;
}

}  // namespace Por
