#include "system/deadline.h"

#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <limits>
#include <thread>

#include "base/unique_fd.h"
#include "system/spawn.h"

namespace {

using std::chrono::milliseconds;

constexpr milliseconds kLongestPause{50};

enum class ChildState { Running, Ended, NotOurs };

// Asks without reaping, so that the child keeps its id.
ChildState StateOf(pid_t pid) {
  siginfo_t info{};
  if (TEMP_FAILURE_RETRY(waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT)) != 0) {
    return ChildState::NotOurs;
  }
  return info.si_pid == 0 ? ChildState::Running : ChildState::Ended;
}

// Rounded up, so that a wait for it does not end just before the deadline.
int MillisecondsUntil(Deadline deadline) {
  const milliseconds::rep left = std::chrono::ceil<milliseconds>(deadline - Deadline::clock::now()).count();
  return static_cast<int>(std::clamp<milliseconds::rep>(left, 0, std::numeric_limits<int>::max()));
}

// For kernels without process handles (before 5.3), which tell of no end but when asked. They are asked ever less
// often, so that a quick child is noticed soon and a slow one costs little.
bool AskUntilEnded(pid_t pid, Deadline deadline) {
  for (milliseconds pause{1}; StateOf(pid) == ChildState::Running; pause = std::min(2 * pause, kLongestPause)) {
    const Deadline::duration left = deadline - Deadline::clock::now();
    if (left <= Deadline::duration::zero()) return false;
    std::this_thread::sleep_for(std::min<Deadline::duration>(pause, left));
  }
  return true;
}

}  // namespace

Deadline DeadlineAfter(milliseconds time_limit) noexcept {
  const Deadline now = Deadline::clock::now();
  const auto room = std::chrono::floor<milliseconds>(Deadline::max() - now);
  return time_limit < room ? now + time_limit : Deadline::max();
}

bool AwaitInput(int descriptor, Deadline deadline) noexcept {
  pollfd watched{.fd = descriptor, .events = POLLIN, .revents = 0};
  while (true) {
    const int ready = poll(&watched, 1, MillisecondsUntil(deadline));
    if (ready > 0) return true;
    if (ready < 0 ? errno != EINTR : Deadline::clock::now() >= deadline) return false;
  }
}

std::optional<int> WaitForProcessUntil(pid_t pid, Deadline deadline) noexcept {
  if (pid <= 0) return -1;
  // Readable once the child has ended.
  const Common::UniqueFd handle(static_cast<int>(syscall(SYS_pidfd_open, pid, 0)));
  const bool ended = handle ? AwaitInput(handle.Get(), deadline) : AskUntilEnded(pid, deadline);
  if (!ended) return std::nullopt;
  return WaitForProcess(pid);
}

void KillProcessGroup(pid_t pid) noexcept {
  if (pid <= 0) return;
  if (StateOf(pid) != ChildState::NotOurs) {
    kill(-pid, SIGKILL);
    // It may have moved to another group.
    kill(pid, SIGKILL);
  }
  WaitForProcess(pid);
}
