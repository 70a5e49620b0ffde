#pragma once

#include <sys/types.h>

#include <map>
#include <vector>

#include "base/unique_fd.h"

// All that a new child does before it runs its program, worked out beforehand.
struct SpawnPlan {
  // Both end in null. The first argument names the program, which `ExecInPath` looks for.
  std::vector<const char*> arguments;
  std::vector<const char*> environment;
  // By their numbers in the child. Our own numbers for them lie above 2 and above all of those.
  std::map<int, Common::UniqueFd> descriptors;
  // Otherwise those of 0, 1 and 2 that are not among `descriptors` lead to /dev/null.
  bool keep_standard_descriptors = false;
  bool merge_error_output = false;
  // The child leads a process group of its own, so that one signal to the group reaches all that it starts.
  bool own_process_group = false;
  const char* working_directory = nullptr;
};

// Starts a child and returns its id, or -1. The child has no other descriptors than the plan's and no blocked signals;
// it exits with 127 when the plan cannot be carried out.
//
// The process's memory is not copied, and none of its signal or fork handlers runs in the child.
pid_t Spawn(const SpawnPlan& plan) noexcept;

// Reaps the child `pid` and returns its exit status. -1 when a signal ended it, and when its status is lost because
// the process ignores SIGCHLD or has reaped the child elsewhere.
int WaitForProcess(pid_t pid) noexcept;
