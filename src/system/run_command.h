#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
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
//
// Without a `time_limit` it waits as long as the command runs and anything holds its output open. With one, the command
// leads a process group of its own; when it has not ended and its output has not been closed by all that hold it within
// the limit, it is killed with its group and the result is -1, with the output that came until then. A process that
// has left the group escapes, and so does the group when the command has been reaped for us (SIGCHLD ignored), because
// its id may then be another's. What a command that ends in time leaves running in the background runs on, as without
// a limit.
int RunCommandAndReadOutput(std::string& output, const std::string& command_line, LoaderVariables loader_variables,
                            const std::vector<std::string>& extra_environment = {},
                            std::optional<std::chrono::milliseconds> time_limit = std::nullopt);
