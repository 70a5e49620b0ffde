#include "base/tls.h"

#include "base/assertion.h"

namespace Common::Tls {
namespace {

constexpr ErrorSource kSource{"core/common/unix/tls_unix"};

bool IsValid(Key key, int line) {
  return Verify(key != OUT_OF_INDEXES, "key != Common::Tls::OUT_OF_INDEXES", kSource, line);
}

}  // namespace

Key Allocate(void (*destructor)(void*)) noexcept {
  Key key{};
  return pthread_key_create(&key, destructor) == 0 ? key : OUT_OF_INDEXES;
}

bool Free(Key key) noexcept { return IsValid(key, 30) && pthread_key_delete(key) == 0; }

void* GetValue(Key key) noexcept { return IsValid(key, 36) ? pthread_getspecific(key) : nullptr; }

bool SetValue(Key key, void* value) noexcept { return IsValid(key, 42) && pthread_setspecific(key, value) == 0; }

}  // namespace Common::Tls
