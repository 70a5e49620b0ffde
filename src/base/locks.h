#pragma once

#include <pthread.h>

#include <atomic>
#include <cstdint>
#include <mutex>

#include "base/non_copyable.h"

namespace Common {

// A recursive mutex. A static one is `constinit`.
class Mutex : NonCopyable {
 public:
  constexpr Mutex() = default;
  ~Mutex();

  void Lock() noexcept;
  // Raises an assertion when the caller does not hold the mutex.
  void Unlock() noexcept;

 private:
  pthread_mutex_t mutex_ = PTHREAD_RECURSIVE_MUTEX_INITIALIZER_NP;
};

// A recursive lock that is all zeros when free and has nothing to tear down, so a static one can be used before any
// initialiser has run and after every destructor has.
class RecursiveLock : NonCopyable {
 public:
  constexpr RecursiveLock() = default;

  void Lock() noexcept;
  // For the holder only.
  void Unlock() noexcept;

 private:
  std::mutex mutex_;
  std::atomic<pthread_t> owner_ = 0;
  std::int64_t depth_ = 0;
};

// Holds either kind of lock for a scope.
template <typename Lockable>
class [[nodiscard]] ScopedLock : NonCopyable {
 public:
  explicit ScopedLock(Lockable& lock) : lock_(lock) { lock_.Lock(); }
  ~ScopedLock() { lock_.Unlock(); }

 private:
  Lockable& lock_;
};

}  // namespace Common
