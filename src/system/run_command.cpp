#include "system/run_command.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstddef>

#include "base/assertion.h"
#include "base/unique_fd.h"
#include "system/child_process.h"
#include "system/deadline.h"
#include "system/spawn.h"

namespace {

pid_t Start(const std::string& command_line, LoaderVariables loader_variables, int* input, int* output,
            const std::vector<std::string>& extra_environment, bool own_process_group) {
  const bool same_descriptor = input && output && *input == *output;
  if (!Common::Verify(!same_descriptor, R"(!"fd of input and output should be different")", kProcessSource, 427)) {
    *input = *output = -1;
    return -1;
  }

  ChildProcess child({.command_line = command_line, .own_process_group = own_process_group, .must_wait = false});
  if (loader_variables == LoaderVariables::Remove) {
    child.SetEnv("LD_LIBRARY_PATH");
    child.SetEnv("LD_PRELOAD");
  }
  for (const std::string& entry : extra_environment) child.SetEnv(entry);
  if (input) child.AddRedirection(*input, input, ChildProcess::Direction::ChildReads);
  if (output) child.AddRedirection(*output, output, ChildProcess::Direction::ChildWrites);
  return child.Start();
}

// Until the pipe ends or fails. False when `deadline` passes first.
bool AppendUntilEnd(std::string& text, const Common::UniqueFd& pipe, std::optional<Deadline> deadline) {
  // Should a process forked meanwhile have inherited the pipe and read what `poll` saw, `read` does not block.
  if (deadline) fcntl(pipe.Get(), F_SETFL, O_NONBLOCK);
  std::array<char, 4096> buffer{};
  while (true) {
    if (deadline && !AwaitInput(pipe.Get(), *deadline)) return false;
    const ssize_t got = TEMP_FAILURE_RETRY(read(pipe.Get(), buffer.data(), buffer.size()));
    if (got < 0 && errno == EAGAIN) continue;
    if (got <= 0) return true;
    text.append(buffer.data(), static_cast<std::size_t>(got));
  }
}

}  // namespace

pid_t RunCommand(const std::string& command_line, LoaderVariables loader_variables, int* input, int* output,
                 const std::vector<std::string>& extra_environment) {
  return Start(command_line, loader_variables, input, output, extra_environment, false);
}

int RunCommandAndReadOutput(std::string& output, const std::string& command_line, LoaderVariables loader_variables,
                            const std::vector<std::string>& extra_environment,
                            std::optional<std::chrono::milliseconds> time_limit) {
  output.clear();
  std::optional<Deadline> deadline;
  if (time_limit) deadline = DeadlineAfter(*time_limit);
  int pipe = STDOUT_FILENO;
  const pid_t pid = Start(command_line, loader_variables, nullptr, &pipe, extra_environment, deadline.has_value());
  if (pid == -1) return -1;
  bool output_ended = false;
  try {
    output_ended = AppendUntilEnd(output, Common::UniqueFd(pipe), deadline);
  } catch (...) {
    if (deadline) {
      KillProcessGroup(pid);
    } else {
      WaitForProcess(pid);
    }
    throw;
  }
  if (!deadline) return WaitForProcess(pid);
  std::optional<int> status;
  if (output_ended) status = WaitForProcessUntil(pid, *deadline);
  if (!status) KillProcessGroup(pid);
  return status.value_or(-1);
}
