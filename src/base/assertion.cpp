#include "base/assertion.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "base/assertion_settings.h"
#include "base/backtrace.h"
#include "base/debugger.h"
#include "base/module_path.h"
#include "base/trace.h"

namespace Common {
namespace {

using Actions = AssertionActions;

constexpr std::size_t kReportSize = 540;
constexpr std::size_t kUnexpectedErrorSize = 4096;

constexpr int kEventLevel = 5;
constexpr unsigned kEventFacility = 0;
constexpr unsigned kEventCode = 27;

constexpr std::uint32_t kMaxFrames = 32;
constexpr std::size_t kOwnFrames = 2;

constinit std::atomic<SafeAssertCallback> event_callback = &OnAssertionTrace;

// Sends one report and its stack trace wherever the actions say.
class Reporter {
 public:
  explicit Reporter(Actions actions)
      : actions_(actions), callback_(actions.HasAny(Actions::kEvent) ? event_callback.load() : nullptr) {}

  void Report(const char* report) {
    Show(report);
    SendEvent(report);
  }

  void ReportStack() {
    FormatBacktrace({kMaxFrames, OnFrame, this});
    SendEvent(stack_.c_str());
  }

 private:
  static bool OnFrame(std::size_t index, const char* line, void* context) {
    if (index < kOwnFrames) return true;
    Reporter& self = *static_cast<Reporter*>(context);
    self.Show(line);
    if (self.callback_) self.stack_.append(self.stack_.empty() ? "" : "\n").append(line);
    return true;
  }

  void Show(const char* line) {
    if (actions_.HasAny(Actions::kDebug)) {
      for (std::size_t i = 0; i + 1 < kReportSize && (i == 0 || line[i - 1] != '\0'); ++i) for_debugger_[i] = line[i];
    }
    if (actions_.HasAny(Actions::kLog)) {
      std::FILE* const log = GetAssertionLog();
      std::fprintf(log, "%s\n", line);
      std::fflush(log);
    }
  }

  void SendEvent(const char* text) const {
    if (callback_) callback_(kEventLevel, kEventFacility, kEventCode, text);
  }

  Actions actions_;
  SafeAssertCallback callback_;
  std::string stack_;
  volatile char for_debugger_[kReportSize] = {};
};

}  // namespace

int SafeAssertFailed(const char* condition, const char* file, int line) noexcept {
  std::array<char, kReportSize> report{};
  const int length =
      std::snprintf(report.data(), report.size(), "Assertion failed: %s, file %s, line %d", condition, file, line);
  return SafeAssertHandler(condition, file, line, length < 0 ? nullptr : report.data());
}

int SafeAssertUnexpectedError(int error_number, const char* file, int line, const char* context) noexcept {
  std::array<char, 256> error_text{};
  std::array<char, kUnexpectedErrorSize> report{};
  try {
    std::snprintf(report.data(), report.size(), "%s: %s:%u: %s%sUnexpected error: %s.", GetModuleFileName().c_str(),
                  file, static_cast<unsigned>(line), context ? context : "", context ? ": " : "",
                  strerror_r(error_number, error_text.data(), error_text.size()));
  } catch (const std::bad_alloc&) {
    return SafeAssertHandler(nullptr, file, line, nullptr);
  }
  return SafeAssertHandler(nullptr, file, line, report.data());
}

int SafeAssertHandler(const char* condition, const char* /*file*/, int /*line*/, const char* report) noexcept {
  const Actions actions = GetAssertionActions();
  if (actions.flags == Actions::kOff) return 0;

  Reporter reporter(actions);
  try {
    if (report) reporter.Report(report);
    if (actions.HasAny(Actions::kStack) && actions.HasAny(Actions::kDebug | Actions::kLog | Actions::kEvent)) {
      reporter.ReportStack();
    }
  } catch (...) {
    // Assertions are raised in destructors too, and there is nobody left to tell that reporting failed.
  }

  const bool wants_debugger = actions.HasAny(Actions::kBreak) || (condition && actions.HasAny(Actions::kMessageBox));
  if (wants_debugger && IsDebuggerAttached()) {
    BreakIntoDebugger();
    return 0;
  }
  if (actions.HasAny(Actions::kAbort)) std::abort();
  return 1;
}

void SetSafeAssertCallback(SafeAssertCallback callback) noexcept { event_callback = callback; }

void OnAssertionTrace(int level, unsigned facility, unsigned code, const char* text) {
  TraceText(level, facility, code, Widen(text).c_str());
}

}  // namespace Common
