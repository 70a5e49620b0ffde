#include "framework/collector.h"

#include <atomic>
#include <memory>

#include "base/scope_exit.h"
#include "base/trace.h"

namespace Ref {
namespace {

constexpr int kQuietTraceLevel = 6;

struct Link {
  Object& object;
  Link* next;
};

constinit std::atomic<Link*> kept = nullptr;

// The first to be initialised, and so the last to be destroyed.
[[gnu::init_priority(101)]] const Common::ScopeExit<void (*)()> collect_at_exit(CollectAtExit);

}  // namespace

void KeepUntilExit(Object& object) {
  auto* const link = new Link{object, kept};
  object.AddRef();
  while (!kept.compare_exchange_weak(link->next, link)) {
  }
}

void CollectAtExit() {
  // A destructor that runs here may have further objects kept.
  while (Link* next = kept.exchange(nullptr)) {
    Common::SetTraceLevel(kQuietTraceLevel);
    while (next) {
      const std::unique_ptr<Link> link(next);
      next = link->next;
      link->object.Release();
    }
  }
}

}  // namespace Ref
