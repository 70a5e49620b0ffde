#include "base/locks.h"

#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "base/tls.h"
#include "support/assertions.h"

namespace Common {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

template <typename Lockable>
int CountUnderNestedLocks() {
  Lockable lock;
  int count = 0;
  std::vector<std::jthread> threads;
  for (int i = 0; i < 8; ++i) {
    threads.emplace_back([&] {
      for (int round = 0; round < 10'000; ++round) {
        const ScopedLock outer(lock);
        { const ScopedLock inner(lock); }
        ++count;
      }
    });
  }
  threads.clear();
  return count;
}

TEST(Locks, ExcludeOtherThreadsUntilTheOutermostUnlock) {
  EXPECT_EQ(CountUnderNestedLocks<Mutex>(), 80'000);
  EXPECT_EQ(CountUnderNestedLocks<RecursiveLock>(), 80'000);
}

TEST(Locks, UnlockingAMutexThatIsNotHeldIsReported) {
  const Testing::AssertionLog assertions;
  Mutex().Unlock();
  EXPECT_THAT(assertions.Reports(), ElementsAre(HasSubstr("Probably unlock from non-owner thread!")));
}

TEST(Tls, EachThreadHasItsOwnValue) {
  Tls::Slot<int> slot;
  int mine = 0;
  EXPECT_TRUE(slot.Set(&mine));
  std::jthread([&] {
    EXPECT_EQ(slot.Get(), nullptr);
    int theirs = 0;
    slot.Set(&theirs);
  }).join();
  EXPECT_EQ(slot.Get(), &mine);
}

TEST(Tls, TheInvalidKeyIsReportedAndFails) {
  const Testing::AssertionLog assertions;
  EXPECT_FALSE(Tls::SetValue(Tls::OUT_OF_INDEXES, nullptr));
  EXPECT_EQ(Tls::GetValue(Tls::OUT_OF_INDEXES), nullptr);
  EXPECT_FALSE(Tls::Free(Tls::OUT_OF_INDEXES));
  EXPECT_THAT(assertions.Reports(), testing::AllOf(testing::SizeIs(3), testing::Each(HasSubstr("OUT_OF_INDEXES"))));
}

}  // namespace
}  // namespace Common
