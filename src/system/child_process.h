#pragma once

#include <sys/types.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/error_location.h"
#include "base/non_copyable.h"
#include "system/environment_changes.h"

inline constexpr Common::ErrorSource kProcessSource{"core/linex/create_process"};

// Prepares one child process and starts it. An object belongs to one thread; any number may start children at once.
class ChildProcess : Common::NonCopyable {
 public:
  struct Options {
    // Exactly one of the two: a command line for bash, or a program and its arguments.
    std::string command_line = {};
    std::vector<std::string> arguments = {};

    std::string working_directory = {};  // Empty for our own.
    bool inherit_environment = true;
    // Makes an empty file that lasts as long as this object, and names it in VOSTREL_ERROR_REPORT_FILE.
    // The child never inherits that variable.
    bool report_file = false;
    // Otherwise those of 0, 1 and 2 that are not redirected lead to /dev/null.
    bool keep_standard_descriptors = false;
    bool merge_error_output = false;  // Descriptor 2 becomes a copy of 1.
    // The child leads a new process group, whose id is its own, so that `kill(-pid, …)` reaches all that it starts
    // and that stays in the group. Signals from our terminal no longer reach it.
    bool own_process_group = false;
    // Otherwise the child may outlive this object, and the caller reaps it with `WaitForProcess`.
    bool must_wait = true;
  };

  enum class Direction { ChildReads, ChildWrites };

  explicit ChildProcess(Options options) : options_(std::move(options)) {}
  // Raises an assertion and waits when `Wait` is still due.
  ~ChildProcess();

  // "NAME=value" sets a variable of the child and "NAME" removes it. The last word on a name counts.
  void SetEnv(std::string entry) { environment_.Set(std::move(entry)); }

  // Connects the child's descriptor `number` to a pipe. `Start` stores the other end, which the caller closes, or -1 in
  // `*parent_end`. A second redirection of one number is ignored.
  void AddRedirection(int number, int* parent_end, Direction direction);

  // The child's id, or -1. A child that cannot be set up or run exits with 127.
  pid_t Start();
  // `WaitForProcess` for the child.
  int Wait() noexcept;

 private:
  struct PipeEnd {
    int* parent_end;
    Direction direction;
  };

  bool PrepareReportFile();
  std::vector<const char*> Arguments() const;

  Options options_;
  EnvironmentChanges environment_;
  std::map<int, PipeEnd> redirections_;
  std::string report_path_;
  pid_t pid_ = -1;
};
