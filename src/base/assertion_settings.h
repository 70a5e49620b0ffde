#pragma once

#include <cstdio>

namespace Common {

// What a failed assertion does.
struct AssertionActions {
  static constexpr int kBreak = 0x01;       // Break into an attached debugger.
  static constexpr int kDebug = 0x02;       // Keep the report where a debugger can see it.
  static constexpr int kLog = 0x04;         // Write the report to the log.
  static constexpr int kEvent = 0x08;       // Pass the report to the callback.
  static constexpr int kMessageBox = 0x10;  // Like kBreak, for reports that name a condition.
  static constexpr int kAbort = 0x20;
  static constexpr int kStack = 0x40;  // Follow the report with a stack trace.
  static constexpr int kOff = -1;

  bool HasAny(int actions) const { return (flags & actions) != 0; }

  int flags = kDebug | kLog | kEvent | kStack;
};

// The actions that the environment chose when this was first called.
AssertionActions GetAssertionActions() noexcept;

// Where the "log" action writes. Never null.
std::FILE* GetAssertionLog() noexcept;

}  // namespace Common
