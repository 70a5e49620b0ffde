#include <pthread.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <string>
#include <utility>

#include "base/assertion.h"
#include "base/non_copyable.h"
#include "base/scope_exit.h"
#include "file/posix/dir.h"
#include "file/posix/errors.h"
#include "file/posix/times.h"

namespace {

struct CallbackReleaser {
  void operator()(dir_notification* callback) const { callback->Release(); }
};

// One reference to a callback. It is never dropped under the mutex: the callback may own a watched directory.
using CallbackReference = std::unique_ptr<dir_notification, CallbackReleaser>;

CallbackReference Hold(dir_notification* callback) {
  callback->AddReference();
  return CallbackReference(callback);
}

// A directory's modification time, as seconds and nanoseconds.
using Stamp = std::pair<std::int64_t, std::int64_t>;
constexpr Stamp kNotSeen{0, -1};
constexpr Stamp kUnreadable{0, -2};

}  // namespace

// One watch. Its directory holds it, and so does the object that a running callback was given.
struct notification_node : std::enable_shared_from_this<notification_node>, Common::NonCopyable {
  explicit notification_node(std::string dir_path) : path(std::move(dir_path)) {}
  ~notification_node();

  const std::string path;
  CallbackReference callback;
  Stamp last_seen = kNotSeen;
  // The neighbours in the ring of armed watches; null outside it.
  notification_node* next = nullptr;
  notification_node* previous = nullptr;
};

namespace {

// None of this has a destructor, so a directory may end its watch at any time until the module is gone.
constinit std::mutex mutex;  // Guards the rest, every node, and which node a directory has.
constinit pthread_cond_t wake_up = PTHREAD_COND_INITIALIZER;
constinit std::optional<pthread_t> thread;
constinit bool stopping = false;
constinit notification_node* current_notification = nullptr;  // The next to be looked at; the ring turns backwards.
constinit std::uint32_t notification_count = 0;

void ScheduleNotification(notification_node& node) {
  if (node.next) return;
  if (++notification_count == 1) {
    current_notification = node.next = node.previous = &node;
    pthread_cond_signal(&wake_up);
  } else {
    node.previous = current_notification;
    node.next = current_notification->next;
    node.previous->next = node.next->previous = &node;
  }
}

void UnscheduleNotification(notification_node& node) {
  if (!node.next) return;
  node.previous->next = node.next;
  node.next->previous = node.previous;
  if (current_notification == &node) current_notification = node.previous;
  if (--notification_count == 0) current_notification = nullptr;
  node.next = node.previous = nullptr;
}

// Takes one look. The first only sets the mark.
bool HasChanged(notification_node& node) {
  struct stat status {};
  const Stamp now =
      stat(node.path.c_str(), &status) == 0 ? Stamp(status.st_mtim.tv_sec, status.st_mtim.tv_nsec) : kUnreadable;
  const Stamp before = std::exchange(node.last_seen, now);
  return before != kNotSeen && before != now;
}

// Disarms the watch and runs its callback, for which it lets go of the mutex.
void Notify(notification_node& node, std::unique_lock<std::mutex>& lock) {
  UnscheduleNotification(node);
  std::shared_ptr<notification_node> watch = node.weak_from_this().lock();
  if (!watch) return;  // It has ended, and its destructor waits for the mutex.
  CallbackReference callback = Hold(node.callback.get());

  lock.unlock();
  try {
    posix_dir changed(node.path, watch);
    callback->Notify(&changed);
  } catch (...) {
    Common::SafeAssertFailed(R"(!"A directory notification has thrown.")", kPosixSource.Name(), 262);
  }
  callback.reset();
  watch.reset();
  lock.lock();
}

// Each directory gets a look once a second, for as long as that takes no more than ten looks a second.
void WaitForNextLook() {
  std::timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  const std::timespec deadline = ToTimespec(ToMilliseconds(now) + std::max(1000 / notification_count, 100U));
  pthread_cond_clockwait(&wake_up, mutex.native_handle(), CLOCK_MONOTONIC, &deadline);
}

void* NotificationThreadMain(void*) {
  std::unique_lock lock(mutex);
  while (!stopping) {
    if (!current_notification) {
      pthread_cond_wait(&wake_up, mutex.native_handle());
      continue;
    }
    notification_node& node = *std::exchange(current_notification, current_notification->previous);
    if (HasChanged(node)) Notify(node, lock);
    if (!stopping && current_notification) WaitForNextLook();
  }
  return nullptr;
}

// False when there is no thread and none can be started.
bool EnsureNotificationThread() {
  const std::scoped_lock lock(mutex);
  if (thread) return true;
  pthread_t started{};
  if (stopping || pthread_create(&started, nullptr, NotificationThreadMain, nullptr) != 0) return false;
  thread = started;
  return true;
}

void StopNotificationThread() {
  std::unique_lock lock(mutex);
  stopping = true;
  const std::optional<pthread_t> running = std::exchange(thread, std::nullopt);
  if (!running) return;
  Common::Verify(!current_notification, "CurrentNotification == 0", kPosixSource, 202);
  Common::Verify(notification_count == 0, "NotificationCount == 0", kPosixSource, 203);
  pthread_cond_signal(&wake_up);
  lock.unlock();
  Common::Verify(pthread_join(*running, nullptr) == 0, "!res", kPosixSource, 213);
}

const Common::ScopeExit stop_at_unload(StopNotificationThread);

}  // namespace

notification_node::~notification_node() {
  const std::scoped_lock lock(mutex);
  UnscheduleNotification(*this);
}

void posix_dir::EnableNotification(dir_notification* callback) try {
  ResetLastError();
  if (callback && !EnsureNotificationThread()) {
    Fail(FileError::OpenFailed, kPosixSource.At("EnableNotification", 1226));
    return;
  }

  // Declared first, so that they are dropped once the mutex is free.
  std::shared_ptr<notification_node> ended;
  CallbackReference replaced;
  const std::scoped_lock lock(mutex);
  if (!callback) return ended.swap(watch_);
  if (!watch_) watch_ = std::make_shared<notification_node>(native_path_);
  replaced = std::exchange(watch_->callback, Hold(callback));
  ScheduleNotification(*watch_);
} catch (const std::bad_alloc&) {
  Fail(FileError::OutOfMemory, kPosixSource.At("EnableNotification", 1230));
}

void posix_dir::ContinueNotification() {
  const std::scoped_lock lock(mutex);
  if (watch_) ScheduleNotification(*watch_);
}
