/*
 * Checks that a weak reference stops giving out its object once the last strong reference is gone,
 * also when another thread drops it, and that objects kept until exit are released late. Most
 * cases go through a small weak pointer, whose callback either takes a new target or tries to turn
 * the current one into a strong reference.
 */
#include "framework/object_proxy.h"

#include <cstdio>
#include <cstdlib>
#include <thread>

#include <gmock/gmock.h>

#include "framework/collector.h"
#include "support/assertions.h"

namespace Ref {
namespace {

class Counted final : public Object {};

// A weak pointer, as a user of `Reference` would write it.
class Weak {
 public:
  // The callback gets `this` as its context, so a Weak must stay at its address while the
  // reference is attached.
  explicit Weak(Object* target) : target_(target), reference_(Reference::kAttached, target, this, OnEvent) {}

  // The second argument comes back as `argument` in OnEvent, which is what updates target_.
  void Reset(Object* target) { reference_.Reset(target, target); }

  bool IsAlive() const {
    Object* strong = nullptr;
    reference_.Lock(&strong);
    // A successful Lock has added a strong reference, which would keep the object alive if it were
    // not given back.
    if (strong) strong->Release();
    return strong != nullptr;
  }

 private:
  static void OnEvent(void* context, Reference::Event event, void* argument) {
    Object*& target = static_cast<Weak*>(context)->target_;
    if (event == Reference::Event::Reset) {
      // For a reset the argument is the new target itself; otherwise it points to the variable
      // that receives the strong pointer.
      target = static_cast<Object*>(argument);
    } else if (target && target->TryAddRef()) {
      *static_cast<Object**>(argument) = target;
    }
  }

  Object* target_;
  // Declared after target_, so it is built later and destroyed earlier than the field its callback
  // uses.
  Reference reference_;
};

TEST(ObjectProxy, AReferenceFollowsItsObjectAndNeverHandsOutADeadOne) {
  Object* const first = new Counted;
  Object* const second = new Counted;
  Weak stays(first);
  Weak moves(first);
  moves.Reset(second);
  EXPECT_TRUE(stays.IsAlive());
  // A new object starts with one reference, so this single Release ends it.
  first->Release();
  EXPECT_FALSE(stays.IsAlive());
  EXPECT_TRUE(moves.IsAlive());
  second->Release();
  EXPECT_FALSE(moves.IsAlive());
}

TEST(ObjectProxy, OneThreadLocksWhileAnotherReleases) {
  for (int round = 0; round < 200; ++round) {
    Object* const object = new Counted;
    const Weak weak(object);
    // Declared last, so the thread is joined before the weak pointer goes away.
    const std::jthread releaser([object] { object->Release(); });
    while (weak.IsAlive()) std::this_thread::yield();
    EXPECT_FALSE(weak.IsAlive());
  }
}

TEST(ObjectProxy, AMissingCallbackIsReported) {
  const Testing::AssertionLog assertions;
  Reference(Reference::kAttached, nullptr, nullptr, nullptr).Reset(nullptr, nullptr);
  EXPECT_THAT(assertions.Reports(), testing::ElementsAre(testing::HasSubstr("Callback != 0")));
}

TEST(Collector, ReleasesAfterEveryOtherExitHandler) {
  class Announced final : public Object {
    ~Announced() override { std::fputs("collected", stderr); }
  };
  const auto keep_and_exit = [] {
    // Exit handlers run in reverse order, so an ordinary one registered after this would print
    // first; the expected text demands the opposite.
    std::atexit([] { std::fputs("handler, ", stderr); });
    Object* const object = new Announced;
    KeepUntilExit(*object);
    object->Release();
    std::exit(0);
  };
  EXPECT_EXIT(keep_and_exit(), testing::ExitedWithCode(0), "^handler, collected$");
}

}  // namespace
}  // namespace Ref
