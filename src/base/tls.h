#pragma once

#include <pthread.h>

#include "base/non_copyable.h"

// Thread-local slots. Unlike a `thread_local` object with a destructor, they do not keep the module from unloading.
namespace Common::Tls {

using Key = pthread_key_t;

// The invalid key. Using it raises an assertion and fails.
inline constexpr Key OUT_OF_INDEXES = static_cast<Key>(-1);

// A new slot, null on every thread, or `OUT_OF_INDEXES`. A thread that ends passes its value to `destructor`.
Key Allocate(void (*destructor)(void*) = nullptr) noexcept;
bool Free(Key key) noexcept;
void* GetValue(Key key) noexcept;
bool SetValue(Key key, void* value) noexcept;

// Owns a slot that points to a `Value` which it does not own.
template <typename Value>
class Slot : NonCopyable {
 public:
  ~Slot() { Free(key_); }

  Value* Get() const { return static_cast<Value*>(GetValue(key_)); }
  bool Set(Value* value) { return SetValue(key_, value); }

 private:
  Key key_ = Allocate();
};

}  // namespace Common::Tls
