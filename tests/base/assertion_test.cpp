#include "base/assertion.h"

#include <fcntl.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <functional>

#include <gmock/gmock.h>

#include "base/safe_close.h"
#include "support/assertions.h"
#include "support/sandbox.h"

namespace Common {
namespace {

using testing::ElementsAre;
using testing::Eq;
using testing::ExitedWithCode;
using testing::KilledBySignal;

constexpr char kReport[] = "Assertion failed: x > 0, file some/file, line 7\n";

// For a fresh process, since the settings are read once. Exits with the handler's result.
[[noreturn]] void AssertWith(const char* actions, const char* log = nullptr) {
  const Testing::ScopedEnv actions_variable("VOSTREL_SAFE_ASSERT", actions);
  const Testing::ScopedEnv log_variable("VOSTREL_SAFE_ASSERT_LOGFILE", log);
  SetSafeAssertCallback(OnAssertionTrace);
  std::exit(SafeAssertFailed("x > 0", "some/file", 7));
}

TEST(Assertion, ByDefaultLogsTheReportAndTheStackAndGoesOn) {
  EXPECT_EXIT(AssertWith(nullptr), ExitedWithCode(1), std::string("^") + kReport + R"(.*base_test +\( .* \+ 0x)");
}

TEST(Assertion, TheEnvironmentChoosesTheActions) {
  EXPECT_EXIT(AssertWith("log  break msgbox"), ExitedWithCode(1), Eq(kReport));
  EXPECT_EXIT(AssertWith("4"), ExitedWithCode(1), Eq(kReport));
  EXPECT_EXIT(AssertWith("log abort"), KilledBySignal(SIGABRT), Eq(kReport));
  EXPECT_EXIT(AssertWith("0x21"), KilledBySignal(SIGABRT), Eq(""));
  for (const char* off : {"log nonsense abort", "0x0", "0"}) EXPECT_EXIT(AssertWith(off), ExitedWithCode(0), Eq(""));
}

TEST(Assertion, TheEnvironmentChoosesTheLog) {
  EXPECT_EXIT(AssertWith("log", "/missing/folder/log"), ExitedWithCode(1), Eq(kReport));
  EXPECT_EXIT(AssertWith("log", "/dev/null"), ExitedWithCode(1), Eq(""));
  EXPECT_EXIT(AssertWith("log", "/dev/stderr"), ExitedWithCode(1), Eq(kReport));
}

TEST(Assertion, ReportsHaveTheirFormsAndALimit) {
  const Testing::AssertionLog assertions;
  SafeAssertFailed(std::string(600, 'x').c_str(), "file", 1);
  SafeAssertUnexpectedError(ENOENT, "file", 2, "open");
  SafeAssertUnexpectedError(ENOENT, "file", 3, nullptr);
  EXPECT_THAT(assertions.Reports(),
              ElementsAre(testing::SizeIs(539), "base_test: file:2: open: Unexpected error: No such file or directory.",
                          "base_test: file:3: Unexpected error: No such file or directory."));
}

TEST(SafeClose, ReactsToABadDescriptorAsTheEnvironmentSays) {
  const auto close_twice = [] {
    const int descriptor = open("/dev/null", O_RDONLY);
    std::exit(SafeClose(descriptor) == 0 && SafeClose(descriptor) == -1 && errno == EBADF ? 0 : 1);
  };
  const std::pair<const char*, std::function<bool(int)>> cases[] = {
      {nullptr, KilledBySignal(SIGABRT)},
      {"abort", KilledBySignal(SIGABRT)},
      {"abort break", KilledBySignal(SIGTRAP)},
      {"off", ExitedWithCode(0)},
  };
  // A stream is checked the same way. One that cannot write what it holds has no bad descriptor, and goes on in
  // every mode.
  const auto close_stream = [](const char* path, bool close_descriptor_first) {
    std::FILE* const stream = std::fopen(path, "w");
    if (close_descriptor_first) close(fileno(stream));
    std::exit(stream && std::fputs("x", stream) >= 0 && SafeFclose(stream) == EOF ? 0 : 1);
  };
  for (const auto& [mode, outcome] : cases) {
    const Testing::ScopedEnv variable("VOSTREL_SAFE_CLOSE", mode);
    EXPECT_EXIT(close_twice(), outcome, "");
    EXPECT_EXIT(close_stream("/dev/null", true), outcome, "");
    EXPECT_EXIT(close_stream("/dev/full", false), ExitedWithCode(0), "");
  }
  EXPECT_EXIT((DisableSafeCloseChecks(), close_twice()), ExitedWithCode(0), "");
}

}  // namespace
}  // namespace Common
