#include "resource/language_change.h"

#include <set>

#include "base/locks.h"

namespace Common {
namespace {

constinit RecursiveLock callbacks_lock;

std::set<LanguageChangeCallback>& Callbacks() {
  static std::set<LanguageChangeCallback> callbacks;
  return callbacks;
}

}  // namespace

void AddLanguageChangeCallback(LanguageChangeCallback callback) {
  const ScopedLock lock(callbacks_lock);
  if (Callbacks().insert(callback).second) callback();
}

void RemoveLanguageChangeCallback(LanguageChangeCallback callback) {
  const ScopedLock lock(callbacks_lock);
  Callbacks().erase(callback);
}

}  // namespace Common
