#include "system/run_command.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstddef>

#include "base/assertion.h"
#include "base/unique_fd.h"
#include "system/child_process.h"
#include "system/spawn.h"

namespace {

void AppendUntilEnd(std::string& text, Common::UniqueFd pipe) {
  std::array<char, 4096> buffer{};
  while (true) {
    const ssize_t got = TEMP_FAILURE_RETRY(read(pipe.Get(), buffer.data(), buffer.size()));
    if (got <= 0) return;
    text.append(buffer.data(), static_cast<std::size_t>(got));
  }
}

}  // namespace

pid_t RunCommand(const std::string& command_line, LoaderVariables loader_variables, int* input, int* output,
                 const std::vector<std::string>& extra_environment) {
  const bool same_descriptor = input && output && *input == *output;
  if (!Common::Verify(!same_descriptor, R"(!"fd of input and output should be different")", kProcessSource, 427)) {
    *input = *output = -1;
    return -1;
  }

  ChildProcess child({.command_line = command_line, .must_wait = false});
  if (loader_variables == LoaderVariables::Remove) {
    child.SetEnv("LD_LIBRARY_PATH");
    child.SetEnv("LD_PRELOAD");
  }
  for (const std::string& entry : extra_environment) child.SetEnv(entry);
  if (input) child.AddRedirection(*input, input, ChildProcess::Direction::ChildReads);
  if (output) child.AddRedirection(*output, output, ChildProcess::Direction::ChildWrites);
  return child.Start();
}

int RunCommandAndReadOutput(std::string& output, const std::string& command_line, LoaderVariables loader_variables,
                            const std::vector<std::string>& extra_environment) {
  output.clear();
  int pipe = STDOUT_FILENO;
  const pid_t pid = RunCommand(command_line, loader_variables, nullptr, &pipe, extra_environment);
  if (pid == -1) return -1;
  try {
    AppendUntilEnd(output, Common::UniqueFd(pipe));
  } catch (...) {
    WaitForProcess(pid);
    throw;
  }
  return WaitForProcess(pid);
}
