#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// Whether a child inherits LD_LIBRARY_PATH and LD_PRELOAD, which the agent sets for itself.
enum class LoaderVariables { Keep, Remove };

// Starts `command_line` with bash and returns the child's id, which the caller reaps with `WaitForProcess`, or -1.
// Each of `extra_environment` is "NAME=value". Safe from any thread.
//
// `input` and `output` may be null. Otherwise each holds the number of a descriptor that the child reads or writes, and
// receives our end of a pipe to it, which the caller closes, or -1. The other standard descriptors lead to /dev/null.
pid_t RunCommand(const std::string& command_line, LoaderVariables loader_variables, int* input, int* output,
                 const std::vector<std::string>& extra_environment = {});

// Runs `command_line` likewise and replaces `output` with all that it prints. Returns its exit status, or -1 when it
// could not be started or `WaitForProcess` has no status for it.
int RunCommandAndReadOutput(std::string& output, const std::string& command_line, LoaderVariables loader_variables,
                            const std::vector<std::string>& extra_environment = {});
