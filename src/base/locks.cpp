#include "base/locks.h"

#include <type_traits>

#include "base/assertion.h"

namespace Common {
namespace {

constexpr ErrorSource kSource{"core/common/unix/mutex_unix"};

}  // namespace

static_assert(std::is_trivially_destructible_v<RecursiveLock>);

Mutex::~Mutex() { pthread_mutex_destroy(&mutex_); }

void Mutex::Lock() noexcept { pthread_mutex_lock(&mutex_); }

void Mutex::Unlock() noexcept {
  Verify(pthread_mutex_unlock(&mutex_) == 0, R"(ret == 0 && "Probably unlock from non-owner thread!")", kSource, 58);
}

void RecursiveLock::Lock() noexcept {
  // Only this thread ever stores its own id, so a stale value cannot be mistaken for it.
  const pthread_t self = pthread_self();
  if (owner_.load(std::memory_order_relaxed) != self) {
    mutex_.lock();
    owner_.store(self, std::memory_order_relaxed);
  }
  ++depth_;
}

void RecursiveLock::Unlock() noexcept {
  if (--depth_ > 0) return;
  owner_.store(0, std::memory_order_relaxed);
  mutex_.unlock();
}

}  // namespace Common
