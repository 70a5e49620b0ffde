#include "system/run_command.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>
#include <utility>

#include <gmock/gmock.h>

#include "base/unique_fd.h"
#include "support/assertions.h"
#include "support/failing_call.h"
#include "support/sandbox.h"
#include "system/spawn.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Outcome = std::pair<int, std::string>;
using std::chrono::milliseconds;

constexpr char kListDescriptors[] = "for n in {0..200}; do [ ! -e /proc/$$/fd/$n ] || echo -n $n,; done";

// For commands that are to be stopped, and for those that must end in time on a busy machine.
constexpr milliseconds kShortLimit{100};
constexpr milliseconds kAmpleLimit{60'000};

// Each prints the id of a process that it started and that never ends, and then never ends itself.
constexpr const char* kEndlessCommands[] = {
    "sleep infinity & echo $!; wait",                       // Both hold the output.
    "sleep infinity & echo $!",                             // The command ends, but not its output.
    "sleep infinity >/dev/null & echo $!; exec >&-; wait",  // The output ends, but not the command.
};

Outcome OutcomeOf(const std::string& command, LoaderVariables loader_variables = LoaderVariables::Keep,
                  const std::vector<std::string>& extra_environment = {},
                  std::optional<milliseconds> time_limit = std::nullopt) {
  std::string output = "stale";
  const int status = RunCommandAndReadOutput(output, command, loader_variables, extra_environment, time_limit);
  return {status, output};
}

Outcome LimitedOutcomeOf(const std::string& command, milliseconds time_limit) {
  return OutcomeOf(command, LoaderVariables::Keep, {}, time_limit);
}

// Waits for the process whose id `output` holds to end, and gives up only long after a kill would have ended it.
bool Ends(const std::string& output) {
  const Common::UniqueFd handle(static_cast<int>(syscall(SYS_pidfd_open, std::stoi(output), 0)));
  if (!handle) return errno == ESRCH;
  pollfd watched{.fd = handle.Get(), .events = POLLIN, .revents = 0};
  return poll(&watched, 1, 10'000) == 1;
}

std::vector<Outcome> EndlessOutcomes() {
  std::vector<Outcome> outcomes;
  for (const char* command : kEndlessCommands) outcomes.push_back(LimitedOutcomeOf(command, kShortLimit));
  return outcomes;
}

// Each ended at the limit as a failure, with all that it started.
const auto kAllStopped = testing::Each(testing::Pair(-1, testing::Truly(Ends)));

// Runs `holds` in a process of its own, which it may change for good.
template <typename Check>
void ExpectInOwnProcess(Check holds) {
  EXPECT_EXIT(std::_Exit(holds() ? 0 : 1), testing::ExitedWithCode(0), "");
}

TEST(RunCommand, GivesOutputAndStatus) {
  const std::pair<std::string, Outcome> cases[] = {
      {"echo out; echo err >&2; exit 3", {3, "out\n"}},
      {"echo $0; readlink /proc/$$/fd/{0,2}", {0, "/bin/bash\n/dev/null\n/dev/null\n"}},
      {"head -c 200000 /dev/zero", {0, std::string(200000, '\0')}},
      {"echo cut; kill -KILL $$", {-1, "cut\n"}},
      {"true " + std::string(4 << 20, 'x'), {127, ""}},
  };
  for (const auto& [command, outcome] : cases) EXPECT_EQ(OutcomeOf(command), outcome) << command.substr(0, 80);
}

TEST(RunCommand, ALimitChangesNothingForACommandThatEndsInTime) {
  const std::string own_group = "read -a stat </proc/$$/stat; echo $((stat[4] == $$))";
  EXPECT_EQ(OutcomeOf(own_group), Outcome(0, "0\n"));
  const std::pair<std::string, Outcome> cases[] = {
      {"echo out; echo err >&2; exit 3", {3, "out\n"}},
      {"head -c 200000 /dev/zero; exec >&-; exit 4", {4, std::string(200000, '\0')}},
      {"echo cut; kill -KILL $$", {-1, "cut\n"}},
      {"true " + std::string(4 << 20, 'x'), {127, ""}},
      {own_group, {0, "1\n"}},
  };
  for (const auto& [command, outcome] : cases) {
    EXPECT_EQ(LimitedOutcomeOf(command, kAmpleLimit), outcome) << command.substr(0, 80);
  }
  EXPECT_EQ(LimitedOutcomeOf("exit 3", milliseconds::max()), Outcome(3, ""));
}

TEST(RunCommand, StopsACommandAndAllThatItStartedAtTheLimit) {
  EXPECT_THAT(EndlessOutcomes(), kAllStopped);
  EXPECT_EQ(LimitedOutcomeOf("echo begun; exec sleep infinity", kShortLimit), Outcome(-1, "begun\n"));
  const char leaves_its_group[] = "exec perl -e '$| = 1; setpgrp(0, getpgrp(getppid())) or die; print \"left\"; sleep'";
  EXPECT_EQ(LimitedOutcomeOf(leaves_its_group, kShortLimit), Outcome(-1, "left"));
}

TEST(RunCommand, WaitsForTheEndOnAKernelWithoutProcessHandles) {
  std::vector<Outcome> outcomes;
  WithFailingCall(SYS_pidfd_open, ENOSYS, [&] {
    EXPECT_EQ(LimitedOutcomeOf("exec >&-; sleep 0.1; exit 4", kAmpleLimit), Outcome(4, ""));
    outcomes = EndlessOutcomes();
  });
  EXPECT_THAT(outcomes, kAllStopped);
}

TEST(RunCommand, ChangesTheEnvironment) {
  const ScopedEnv library_path("LD_LIBRARY_PATH", "/none");
  const ScopedEnv preload("LD_PRELOAD", "");
  const ScopedEnv report("VOSTREL_ERROR_REPORT_FILE", "/none");
  const std::string show = "echo ${LD_LIBRARY_PATH-unset},${LD_PRELOAD-unset},${VOSTREL_ERROR_REPORT_FILE-unset}";
  EXPECT_EQ(OutcomeOf(show).second, "/none,,unset\n");
  EXPECT_EQ(OutcomeOf(show, LoaderVariables::Remove).second, "unset,unset,unset\n");
  EXPECT_EQ(OutcomeOf(show, LoaderVariables::Remove, {"LD_LIBRARY_PATH=/own"}).second, "/own,unset,unset\n");
}

TEST(RunCommand, PipesLeadToAnyDescriptorsAndNoOthersAreInherited) {
  const Common::UniqueFd inheritable(fcntl(STDERR_FILENO, F_DUPFD, 100));
  // Among these are the numbers that the pipes get at first.
  for (int number = 3; number < 12; ++number) {
    int input = number + 2;
    int output = number;
    const std::string from = std::to_string(input);
    const std::string to = std::to_string(output);
    const pid_t pid = RunCommand("exec >&" + to + "; cat <&" + from + "; " + kListDescriptors, LoaderVariables::Keep,
                                 &input, &output);
    ASSERT_EQ(write(Common::UniqueFd(input).Get(), "in:", 3), 3);
    ASSERT_EQ(WaitForProcess(pid), 0);
    char text[100] = {};
    ASSERT_GT(read(Common::UniqueFd(output).Get(), text, sizeof text - 1), 0);
    EXPECT_EQ(text, "in:0,1,2," + to + "," + from + ",");
  }
}

TEST(RunCommand, ClosesDescriptorsOnAKernelWithoutCloseRange) {
  const Common::UniqueFd inheritable(fcntl(STDERR_FILENO, F_DUPFD, 100));
  WithFailingCall(SYS_close_range, ENOSYS, [] { EXPECT_EQ(OutcomeOf(kListDescriptors), Outcome(0, "0,1,2,")); });
}

TEST(RunCommand, RefusesOneDescriptorForBothDirections) {
  const AssertionLog log;
  int input = 1;
  int output = 1;
  EXPECT_EQ(RunCommand("true", LoaderVariables::Keep, &input, &output), -1);
  EXPECT_EQ(std::pair(input, output), std::pair(-1, -1));
  EXPECT_THAT(log.Reports(), ElementsAre(HasSubstr("fd of input and output should be different")));
}

TEST(RunCommand, ThreadsGetTheirOwnOutput) {
  std::vector<std::jthread> threads;
  for (int number = 0; number < 8; ++number) {
    threads.emplace_back([number] {
      const std::string text = std::to_string(number);
      for (int round = 0; round < 10; ++round) {
        EXPECT_EQ(OutcomeOf(kListDescriptors + ("; echo -n " + text + "; exit " + text)),
                  Outcome(number, "0,1,2," + text));
      }
    });
  }
}

TEST(RunCommandDeathTest, WorksWithAnyStandardDescriptorsClosed) {
  for (int closed = 1; closed < 8; ++closed) {
    ExpectInOwnProcess([&] {
      for (const int number : {0, 1, 2}) {
        if (closed & (1 << number)) close(number);
      }
      return OutcomeOf("readlink /proc/$$/fd/{0,2}; true") == Outcome(0, "/dev/null\n/dev/null\n");
    });
  }
}

TEST(RunCommandDeathTest, AFailedStartLeavesNoDescriptorOpen) {
  const auto room_for_one_pipe = [] {
    close_range(3, 20, 0);
    const rlimit limit{5, 5};
    int input = 0;
    int output = 1;
    return setrlimit(RLIMIT_NOFILE, &limit) == 0 && RunCommand("true", LoaderVariables::Keep, &input, &output) == -1 &&
           input == -1 && output == -1 && dup(2) == 3 && dup(2) == 4;
  };
  ExpectInOwnProcess(room_for_one_pipe);
}

// Makes SIGUSR1, which `kPester` sends us, cut short the system calls that it meets.
void InterruptWithSigusr1() {
  struct sigaction without_restart {};
  without_restart.sa_handler = [](int) {};
  sigaction(SIGUSR1, &without_restart, nullptr);
}

const std::string kPester = "for n in {1..2000}; do kill -USR1 $PPID; done; ";

TEST(RunCommandDeathTest, SignalsCutNeitherTheOutputNorTheWait) {
  ExpectInOwnProcess([] {
    InterruptWithSigusr1();
    return OutcomeOf(kPester + "echo whole; exec >&-; " + kPester + "exit 5") == Outcome(5, "whole\n");
  });
}

TEST(RunCommandDeathTest, SignalsNeitherCutNorStretchATimeLimit) {
  ExpectInOwnProcess([] {
    InterruptWithSigusr1();
    const std::string pester_for_ever = "while kill -USR1 $PPID; do :; done";
    return LimitedOutcomeOf(kPester + "echo whole; exec >&-; " + kPester + "exit 5", kAmpleLimit) ==
               Outcome(5, "whole\n") &&
           LimitedOutcomeOf(pester_for_ever, kShortLimit) == Outcome(-1, "") &&
           LimitedOutcomeOf("exec >&-; " + pester_for_ever, kShortLimit) == Outcome(-1, "");
  });
}

TEST(RunCommandDeathTest, ALimitStopsACommandThatRunsWhenChildrenAreReapedForUs) {
  ExpectInOwnProcess([] {
    std::signal(SIGCHLD, SIG_IGN);
    const auto stopped = testing::Pair(-1, testing::Truly(Ends));
    return LimitedOutcomeOf("echo status lost", kAmpleLimit) == Outcome(-1, "status lost\n") &&
           testing::Value(LimitedOutcomeOf(kEndlessCommands[0], kShortLimit), stopped) &&
           testing::Value(LimitedOutcomeOf(kEndlessCommands[2], kShortLimit), stopped);
  });
}

TEST(RunCommandDeathTest, LeavesTheSignalsOfTheProcessAlone) {
  ExpectInOwnProcess([] {
    sigset_t mask;
    sigemptyset(&mask);
    sigaddset(&mask, SIGTERM);
    pthread_sigmask(SIG_SETMASK, &mask, nullptr);
    const bool unblocked_in_child = OutcomeOf("exec grep -c 'SigBlk:.0*$' /proc/self/status") == Outcome(0, "1\n");
    pthread_sigmask(SIG_SETMASK, nullptr, &mask);

    std::signal(SIGCHLD, SIG_IGN);
    return unblocked_in_child && sigismember(&mask, SIGTERM) && !sigismember(&mask, SIGINT) &&
           OutcomeOf("echo status lost") == Outcome(-1, "status lost\n") && std::signal(SIGCHLD, SIG_DFL) == SIG_IGN;
  });
}

}  // namespace
}  // namespace Testing
