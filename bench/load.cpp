/*
 * Times a process that loads the real module against the same probe with an empty one.
 */
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "comparison.h"

namespace {

void RunProbe(benchmark::State& state, std::string module) {
  std::string probe = LOAD_PROBE;
  char* const arguments[] = {probe.data(), module.data(), nullptr};
  for (auto _ : state) {
    pid_t child = 0;
    // Starts at a failure, so a probe that never started is reported like one that exits with an
    // error.
    int status = -1;
    if (posix_spawn(&child, probe.c_str(), nullptr, nullptr, arguments, environ) == 0) waitpid(child, &status, 0);
    if (status != 0) return state.SkipWithError("the probe failed");
  }
}

const Bench::Comparison kLoad(
    "process that loads the module", [](benchmark::State& state) { RunProbe(state, WEBCP_MODULE); }, "an empty module",
    [](benchmark::State& state) { RunProbe(state, EMPTY_MODULE); }, 1.5);

}  // namespace
