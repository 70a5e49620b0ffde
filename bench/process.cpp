/*
 * Times RunCommandAndReadOutput on a trivial command against a bare posix_spawn of bash with the
 * same command, both in a process that holds 256 MiB.
 */
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "comparison.h"
#include "system/run_command.h"

namespace {

// Memory in use makes a start slow when the page tables are copied for it.
constexpr std::size_t kMemoryOfAnAgent = 256 << 20;

void Ours(benchmark::State& state) {
  // Filling with ones writes to the pages, so they are really mapped and not merely reserved.
  std::vector<char> memory(kMemoryOfAnAgent, 1);
  benchmark::DoNotOptimize(memory.data());
  std::string output;
  for (auto _ : state) {
    if (RunCommandAndReadOutput(output, "true", LoaderVariables::Remove) != 0) state.SkipWithError("No child");
  }
}

void PosixSpawn(benchmark::State& state) {
  std::vector<char> memory(kMemoryOfAnAgent, 1);
  benchmark::DoNotOptimize(memory.data());
  // Arrays and not literals, since the argument list takes pointers to mutable characters.
  char shell[] = "/bin/bash", option[] = "-c", command[] = "true";
  char* const arguments[] = {shell, option, command, nullptr};
  for (auto _ : state) {
    pid_t pid = 0;
    // Checks that the child started and was reaped, not its exit status.
    if (posix_spawn(&pid, shell, nullptr, nullptr, arguments, environ) != 0 || waitpid(pid, nullptr, 0) != pid) {
      state.SkipWithError("No child");
    }
  }
}

const Bench::Comparison kRow("RunCommandAndReadOutput of true", Ours, "posix_spawn", PosixSpawn, 1.5);

}  // namespace
