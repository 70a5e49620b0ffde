#include "system/spawn.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>

#include "system/exec_in_path.h"

// Everything in this namespace runs in the child, which shares the memory of a process whose other threads go on.
// It must not allocate, lock, or write anywhere but to its own stack and errno.
namespace {

constexpr int kCannotRun = 127;

// Not `SafeClose`, which would trap the numbers that are not open, nor a `close` that the process may have replaced.
void CloseRange(int first, int last) {
  if (first > last || syscall(SYS_close_range, first, last, 0) == 0) return;
  const long end = std::min(last + 1L, sysconf(_SC_OPEN_MAX));
  for (long descriptor = first; descriptor < end; ++descriptor) syscall(SYS_close, descriptor);
}

void CloseOtherDescriptors(const SpawnPlan& plan) {
  int first = STDERR_FILENO + 1;
  for (const auto& [number, descriptor] : plan.descriptors) {
    CloseRange(first, number - 1);
    first = std::max(first, number + 1);
  }
  CloseRange(first, INT_MAX);
}

bool SilenceStandardDescriptors(const SpawnPlan& plan) {
  int null_device = -1;
  for (const int number : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (plan.descriptors.contains(number)) continue;
    if (null_device < 0) null_device = open("/dev/null", O_RDWR);
    if (null_device < 0 || dup2(null_device, number) < 0) return false;
  }
  return true;
}

bool ArrangeDescriptors(const SpawnPlan& plan) {
  for (const auto& [number, descriptor] : plan.descriptors) {
    if (dup2(descriptor.Get(), number) < 0) return false;
  }
  if (!plan.keep_standard_descriptors && !SilenceStandardDescriptors(plan)) return false;
  CloseOtherDescriptors(plan);
  return !plan.merge_error_output || dup2(STDOUT_FILENO, STDERR_FILENO) >= 0;
}

// The handlers go first: one that ran here would work on the parent's memory.
void UnblockSignals() {
  for (int number = 1; number < NSIG; ++number) {
    struct sigaction action {};
    if (sigaction(number, nullptr, &action) != 0) continue;
    if (action.sa_handler != SIG_DFL && action.sa_handler != SIG_IGN) std::signal(number, SIG_DFL);
  }
  sigset_t none;
  sigemptyset(&none);
  pthread_sigmask(SIG_SETMASK, &none, nullptr);
}

// Not inlined, because the parent still needs the frame of `Spawn`.
[[noreturn, gnu::noinline]] void RunChild(const SpawnPlan& plan) {
  // The parent resumes only after this, so that the group exists before it can be signalled.
  if (plan.own_process_group && setpgid(0, 0) != 0) _exit(kCannotRun);
  if ((!plan.working_directory || chdir(plan.working_directory) == 0) && ArrangeDescriptors(plan)) {
    UnblockSignals();
    ExecInPath(plan.arguments.front(), plan.arguments.data(), plan.environment.data());
  }
  _exit(kCannotRun);
}

}  // namespace

pid_t Spawn(const SpawnPlan& plan) noexcept {
  sigset_t all;
  sigset_t before;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &before);
  // `posix_spawn` works the same way, but can neither search as we do nor spare descriptors from closing.
  const pid_t pid = vfork();
  if (pid == 0) RunChild(plan);
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  return pid;
}

int WaitForProcess(pid_t pid) noexcept {
  // These would reap any child, the agent's too.
  if (pid <= 0) return -1;
  int status = 0;
  if (TEMP_FAILURE_RETRY(waitpid(pid, &status, 0)) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
