#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <list>
#include <stdexcept>

#include "base/scope_exit.h"
#include "file/posix/local_dir.h"
#include "support/assertions.h"
#include "support/failing_call.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Something that another thread reports once.
class Event {
 public:
  void Report() { promise_.set_value(); }
  bool Comes(std::chrono::milliseconds within = 30s) const {
    return future_.wait_for(within) == std::future_status::ready;
  }

 private:
  std::promise<void> promise_;
  std::future<void> future_ = promise_.get_future();
};

using Action = std::function<void(i_dir& changed)>;

class Callback final : public dir_notification {
 public:
  explicit Callback(Action action) : action_(std::move(action)) {}
  void Notify(i_dir* changed) override { action_(*changed); }

 private:
  Action action_;
};

// Leaves the watch as the only holder of the callback. The event is the callback's disposal.
std::shared_ptr<Event> Watch(i_dir& dir, Action action) {
  auto disposed = std::make_shared<Event>();
  const std::shared_ptr<Event> reporter(disposed.get(), [disposed](Event* event) { event->Report(); });
  auto* const callback = new Callback([reporter, action = std::move(action)](i_dir& changed) { action(changed); });
  dir.EnableNotification(callback);
  callback->Release();
  return disposed;
}

void Change(const fs::path& dir) { fs::last_write_time(dir, fs::last_write_time(dir) + 1s); }

// Only a change after the watcher's first look counts, and nothing tells when that was.
bool ChangeUntil(const fs::path& dir, const Event& event) {
  for (int tries = 0; tries < 3000; ++tries) {
    Change(dir);
    if (event.Comes(10ms)) return true;
  }
  return false;
}

// Returns when the watcher has looked at every watch that is armed now, and has run the callbacks that were due.
void AwaitRound() {
  const TempDir scratch;
  posix_dir dir(scratch.Path());
  Event told;
  const auto disposed = Watch(dir, [&](i_dir&) { told.Report(); });
  EXPECT_TRUE(ChangeUntil(scratch.Path(), told));
  dir.EnableNotification(nullptr);
  EXPECT_TRUE(disposed->Comes());
}

using WatcherThread = LocalDir;

TEST_F(WatcherThread, ReportsOneChangeEachTimeItIsAsked) {
  WriteDiskFile(scratch_ / "file", "");
  std::atomic<int> calls = 0;
  const auto disposed = Watch(dir_, [&](i_dir& changed) {
    EXPECT_EQ(changed.CompareDir(&dir_), dir_relation::Same);
    ++calls;
  });
  AwaitRound();
  WriteDiskFile(scratch_ / "file", "content");
  AwaitRound();
  EXPECT_EQ(calls, 0);

  for (int change = 0; change < 2; ++change) {
    Change(scratch_.Path());
    AwaitRound();
    EXPECT_EQ(calls, 1);
  }
  dir_.ContinueNotification();
  AwaitRound();
  EXPECT_EQ(calls, 2);
  dir_.EnableNotification(nullptr);
  EXPECT_TRUE(disposed->Comes(0ms));
}

TEST_F(WatcherThread, ACallbackFollowsADirectoryIntoAndOutOfBeing) {
  posix_dir dir(scratch_ / "dir");
  Event created, removed;
  const auto replaced = Watch(dir, [](i_dir&) { ADD_FAILURE(); });
  AwaitRound();
  const auto disposed = Watch(dir, [&](i_dir& changed) {
    changed.ContinueNotification();
    (Own(changed.GetSelfIterator()) ? created : removed).Report();
  });
  EXPECT_TRUE(replaced->Comes(0ms));
  fs::create_directory(scratch_ / "dir");
  EXPECT_TRUE(created.Comes());
  fs::remove(scratch_ / "dir");
  EXPECT_TRUE(removed.Comes());
  dir.EnableNotification(nullptr);
  EXPECT_TRUE(disposed->Comes());
}

TEST_F(WatcherThread, TakesTurnsAmongManyWatchesThatComeAndGo) {
  constexpr int kWatches = 20;
  std::atomic<int> calls = 0;
  Event all_told;
  std::list<posix_dir> dirs;
  for (int index = 0; index < kWatches; ++index) {
    Watch(dirs.emplace_back(scratch_.Path()), [&](i_dir&) {
      if (++calls == kWatches / 2) all_told.Report();
    });
  }
  dirs.remove_if([drop = false](const posix_dir&) mutable { return drop = !drop; });
  EXPECT_TRUE(ChangeUntil(scratch_.Path(), all_told));
  AwaitRound();
  EXPECT_EQ(calls, kWatches / 2);
}

TEST_F(WatcherThread, ARunningCallbackOutlivesItsWatchAndItsDirectory) {
  for (const bool destroy : {false, true}) {
    auto dir = Own(dir_.Reopen());
    Event entered, ended;
    const auto disposed = Watch(*dir, [&](i_dir& changed) {
      entered.Report();
      EXPECT_TRUE(ended.Comes());
      EXPECT_TRUE(Own(changed.GetSelfIterator()));
      changed.ContinueNotification();
    });
    EXPECT_TRUE(ChangeUntil(scratch_.Path(), entered));
    destroy ? dir.reset() : dir->EnableNotification(nullptr);
    EXPECT_FALSE(disposed->Comes(0ms));
    ended.Report();
    EXPECT_TRUE(disposed->Comes());
  }
}

TEST_F(WatcherThread, ACallbackMayRearmTheWatchedDirectoryWhileItsOwnerCancels) {
  Event entered;
  const auto disposed = Watch(dir_, [&](i_dir&) {
    entered.Report();
    dir_.ContinueNotification();
  });
  AwaitRound();
  Change(scratch_.Path());
  EXPECT_TRUE(entered.Comes());
  dir_.EnableNotification(nullptr);
  EXPECT_TRUE(disposed->Comes());
}

TEST_F(WatcherThread, ACallbackMayOwnAnotherWatchedDirectory) {
  std::shared_ptr<rio_dir> owned(dir_.Reopen());
  const auto disposed = Watch(*owned, [](i_dir&) {});
  Watch(dir_, [other = std::move(owned)](i_dir&) {});
  dir_.EnableNotification(nullptr);
  EXPECT_TRUE(disposed->Comes());
}

TEST_F(WatcherThread, SurvivesACallbackThatThrows) {
  const AssertionLog log;
  Event told;
  Watch(dir_, [&](i_dir&) {
    told.Report();
    throw std::runtime_error("from the agent");
  });
  EXPECT_TRUE(ChangeUntil(scratch_.Path(), told));
  AwaitRound();
  EXPECT_THAT(log.Reports(), testing::ElementsAre(testing::HasSubstr("notification has thrown")));
}

// A fresh copy of the layer, whose watcher has not been started.
class ModuleWatcherThread : public LocalDir {
 protected:
  void SetUp() override { ASSERT_TRUE(module_) << dlerror(); }

  std::unique_ptr<rio_dir> OpenDir() const {
    return Own(
        reinterpret_cast<rio_dir* (*)(const char*)>(dlsym(module_.get(), "OpenLocalDir"))(scratch_.Path().c_str()));
  }

  std::unique_ptr<void, int (*)(void*)> module_{dlopen(LOCAL_FILES_MODULE, RTLD_NOW), dlclose};
};

TEST_F(ModuleWatcherThread, HasEndedWhenTheModuleIsUnloaded) {
  Event told, thread_ended;
  auto dir = OpenDir();
  const auto disposed = Watch(*dir, [&](i_dir&) {
    thread_local const Common::ScopeExit at_end([&] { thread_ended.Report(); });
    told.Report();
  });
  EXPECT_TRUE(ChangeUntil(scratch_.Path(), told));
  dir.reset();
  EXPECT_TRUE(disposed->Comes());
  EXPECT_FALSE(thread_ended.Comes(0ms));
  module_.reset();
  EXPECT_TRUE(thread_ended.Comes(0ms));
}

TEST_F(ModuleWatcherThread, ReportsAWatchThatIsStillArmedAtUnload) {
  const auto unload = [&] {
    const ScopedEnv actions("VOSTREL_SAFE_ASSERT", "log");
    const auto dir = OpenDir();
    Watch(*dir, [](i_dir&) {});
    module_.reset();
    fs::remove(scratch_.Path());
    _exit(0);
  };
  EXPECT_EXIT(unload(), testing::ExitedWithCode(0), "CurrentNotification == 0.*NotificationCount == 0");
}

TEST_F(ModuleWatcherThread, ArmsNothingWhenItCannotBeStarted) {
  const auto dir = OpenDir();
  WithFailingCall(SYS_clone3, EAGAIN, [&] {
    EXPECT_TRUE(Watch(*dir, [](i_dir&) {})->Comes(0ms));
    EXPECT_EQ(TakeSite(*dir), "0x40007 EnableNotification:1226");
  });
}

}  // namespace
}  // namespace Testing
