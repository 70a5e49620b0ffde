#include "system/child_process.h"

#include <unistd.h>

#include <filesystem>

#include <gmock/gmock.h>

#include "base/unique_fd.h"
#include "support/assertions.h"
#include "support/sandbox.h"
#include "system/spawn.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsNull;
using testing::StrEq;

// What the child prints, which is little, and then its status.
std::string RunToEnd(ChildProcess& child) {
  int output = -1;
  child.AddRedirection(STDOUT_FILENO, &output, ChildProcess::Direction::ChildWrites);
  child.Start();
  const int status = child.Wait();
  char text[1000] = {};
  EXPECT_GE(read(Common::UniqueFd(output).Get(), text, sizeof text - 1), 0);
  return text + ("=" + std::to_string(status));
}

TEST(ChildProcess, FollowsItsOptions) {
  const std::string our_errors = std::filesystem::read_symlink("/proc/self/fd/2");
  const std::pair<ChildProcess::Options, std::string> cases[] = {
      {{.arguments = {"printf", "%s|", "a b", "$HOME"}}, "a b|$HOME|=0"},
      {{.arguments = {"env"}, .inherit_environment = false}, "=0"},
      {{.arguments = {""}}, "=127"},
      {{.command_line = "pwd -P", .working_directory = "/"}, "/\n=0"},
      {{.command_line = "pwd -P", .working_directory = "/dev/null"}, "=127"},
      {{.command_line = "echo err >&2", .merge_error_output = true}, "err\n=0"},
      {{.command_line = "readlink /proc/self/fd/2", .keep_standard_descriptors = true}, our_errors + "\n=0"},
  };
  for (const auto& [options, expected] : cases) {
    ChildProcess child(options);
    EXPECT_EQ(RunToEnd(child), expected);
  }
}

TEST(ChildProcess, TheReportFileLastsAsLongAsTheObject) {
  std::string path;
  {
    ChildProcess child({.command_line = "echo $VOSTREL_ERROR_REPORT_FILE", .report_file = true});
    path = RunToEnd(child);
    path.resize(path.find('\n'));
    EXPECT_THAT(path, testing::StartsWith("/tmp/.vostrel_report."));
    EXPECT_TRUE(std::filesystem::exists(path));
  }
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(ChildProcess, MisuseIsReportedAndLeavesNoChild) {
  const AssertionLog log;
  EXPECT_EQ(ChildProcess({}).Start(), -1);
  pid_t pid = -1;
  {
    ChildProcess child({.command_line = "true"});
    child.AddRedirection(0, nullptr, ChildProcess::Direction::ChildReads);
    pid = child.Start();
    EXPECT_EQ(child.Start(), pid);
    EXPECT_EQ(WaitForProcess(-1), -1);
    EXPECT_TRUE(std::filesystem::exists("/proc/" + std::to_string(pid)));
  }
  EXPECT_EQ(WaitForProcess(pid), -1);
  EXPECT_THAT(log.Reports(), ElementsAre(HasSubstr("both cmdline and args"), HasSubstr("NewFd"),
                                         HasSubstr("already running"), HasSubstr("Wait() method is not called")));
}

TEST(ChildProcess, SearchesThePath) {
  const TempDir dir;
  for (const std::string folder : {"here", "good", "denied", "broken"}) {
    WriteDiskFile(dir / folder / "tool", folder == "broken" ? "no program" : "#!/bin/sh\necho -n " + folder);
    if (folder != "denied") std::filesystem::permissions(dir / folder / "tool", std::filesystem::perms::owner_all);
  }
  const std::pair<const char*, std::string> cases[] = {
      {"../none:tool:../denied:../good:.", "good=0"},
      {"../broken:../good", "=127"},
      {"../none::../good", "here=0"},
      {"../none:", "=127"},
      {"", "here=0"},
      {nullptr, "here=0"},
  };
  for (const auto& [path, expected] : cases) {
    const ScopedEnv search_path("PATH", path);
    ChildProcess child({.arguments = {"tool"}, .working_directory = dir / "here"});
    EXPECT_EQ(RunToEnd(child), expected) << (path ? path : "unset");
  }
}

TEST(EnvironmentChanges, SetsInPlaceRemovesEveryCopyAndAppendsTheRest) {
  EnvironmentChanges changes;
  for (const char* entry : {"NEW=1", "B=first", "GONE", "=nameless", "UNKNOWN", "B=last"}) changes.Set(entry);
  const char* const inherited[] = {"GONE=1", "B=old", "no value", "BB=2", "GONE=2", "B=again", nullptr};
  EXPECT_THAT(changes.ApplyTo(inherited), ElementsAre(StrEq("B=last"), StrEq("BB=2"), StrEq("NEW=1"), IsNull()));
}

}  // namespace
}  // namespace Testing
