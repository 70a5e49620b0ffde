#pragma once

#include <utility>

#include "base/non_copyable.h"

namespace Common {

// Runs an action, which must not throw, when its scope ends. As a static object it runs at exit or unload.
template <typename Action>
class [[nodiscard]] ScopeExit : NonCopyable {
 public:
  constexpr explicit ScopeExit(Action action) : action_(std::move(action)) {}
  ~ScopeExit() { action_(); }

 private:
  Action action_;
};

}  // namespace Common
