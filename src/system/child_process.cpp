#include "system/child_process.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "base/assertion.h"
#include "base/unique_fd.h"
#include "system/spawn.h"

namespace {

constexpr char kShell[] = "/bin/bash";
constexpr char kReportVariable[] = "VOSTREL_ERROR_REPORT_FILE";
constexpr char kReportTemplate[] = "/tmp/.vostrel_report.XXXXXX";

Common::UniqueFd MoveAbove(int limit, Common::UniqueFd descriptor) {
  if (descriptor.Get() > limit) return descriptor;
  return Common::UniqueFd(fcntl(descriptor.Get(), F_DUPFD_CLOEXEC, limit + 1L));
}

// The read end and the write end, with numbers above `limit`. Either is missing after a failure.
std::pair<Common::UniqueFd, Common::UniqueFd> MakePipeAbove(int limit) {
  std::array<int, 2> ends{};
  // A program that another thread starts must not hold the pipe open.
  if (pipe2(ends.data(), O_CLOEXEC) != 0) return {};
  return {MoveAbove(limit, Common::UniqueFd(ends[0])), MoveAbove(limit, Common::UniqueFd(ends[1]))};
}

}  // namespace

ChildProcess::~ChildProcess() {
  const bool wait_is_due = options_.must_wait && pid_ != -1;
  if (!Common::Verify(!wait_is_due, R"(!"Wait() method is not called")", kProcessSource, 504)) Wait();
  if (!report_path_.empty()) unlink(report_path_.c_str());
}

void ChildProcess::AddRedirection(int number, int* parent_end, Direction direction) {
  if (!Common::Verify(parent_end != nullptr, "NewFd", kProcessSource, 268)) return;
  Common::Verify(number >= 0, "Fd >= 0", kProcessSource, 269);
  if (redirections_.try_emplace(number, PipeEnd{parent_end, direction}).second) *parent_end = -1;
}

pid_t ChildProcess::Start() {
  if (!Common::Verify(pid_ == -1, R"(!"process already running")", kProcessSource, 576)) return pid_;
  if (!Common::Verify(options_.command_line.empty() != options_.arguments.empty(),
                      R"(!"both cmdline and args is set or empty")", kProcessSource, 582)) {
    return -1;
  }
  if (!PrepareReportFile()) return -1;

  SpawnPlan plan{
      .arguments = Arguments(),
      .environment = environment_.ApplyTo(options_.inherit_environment ? environ : nullptr),
      .descriptors = {},
      .keep_standard_descriptors = options_.keep_standard_descriptors,
      .merge_error_output = options_.merge_error_output,
      .own_process_group = options_.own_process_group,
      .working_directory = options_.working_directory.empty() ? nullptr : options_.working_directory.c_str(),
  };

  // Above this number a pipe is overwritten by no redirection, and gets nothing that the agent writes to a standard
  // descriptor which it has closed.
  const int highest = redirections_.empty() ? STDERR_FILENO : std::max(STDERR_FILENO, redirections_.rbegin()->first);
  std::map<int, Common::UniqueFd> parent_ends;
  for (const auto& [number, redirection] : redirections_) {
    auto [read_end, write_end] = MakePipeAbove(highest);
    if (!read_end || !write_end) return -1;
    const bool child_reads = redirection.direction == Direction::ChildReads;
    plan.descriptors[number] = std::move(child_reads ? read_end : write_end);
    parent_ends[number] = std::move(child_reads ? write_end : read_end);
  }

  pid_ = Spawn(plan);
  if (pid_ == -1) return -1;
  for (auto& [number, end] : parent_ends) *redirections_.at(number).parent_end = end.Release();
  return pid_;
}

int ChildProcess::Wait() noexcept { return WaitForProcess(std::exchange(pid_, -1)); }

bool ChildProcess::PrepareReportFile() {
  if (!options_.report_file) {
    if (std::getenv(kReportVariable)) SetEnv(kReportVariable);
    return true;
  }
  if (report_path_.empty()) {
    std::string path = kReportTemplate;
    if (!Common::UniqueFd(mkostemp(path.data(), O_CLOEXEC))) return false;
    report_path_ = std::move(path);
  }
  SetEnv(std::string(kReportVariable) + '=' + report_path_);
  return true;
}

std::vector<const char*> ChildProcess::Arguments() const {
  if (options_.arguments.empty()) return {kShell, "-c", options_.command_line.c_str(), nullptr};
  std::vector<const char*> arguments;
  arguments.reserve(options_.arguments.size() + 1);
  for (const std::string& argument : options_.arguments) arguments.push_back(argument.c_str());
  arguments.push_back(nullptr);
  return arguments;
}
