#pragma once

#include "base/error_location.h"

// A failed assertion is reported and the program goes on, so the code behind one must still be safe.
// VOSTREL_SAFE_ASSERT chooses other actions and VOSTREL_SAFE_ASSERT_LOGFILE another log; both are read at the first
// report. Everything here is safe from any thread.
namespace Common {

// Reports that `condition` did not hold. 0 when assertions are off or a debugger took over, else 1.
int SafeAssertFailed(const char* condition, const char* file, int line) noexcept;

// Reports the system's error `error_number`. `context` may be null.
int SafeAssertUnexpectedError(int error_number, const char* file, int line, const char* context) noexcept;

// Carries out the chosen actions for one report. `condition` and `report` may be null.
int SafeAssertHandler(const char* condition, const char* file, int line, const char* report) noexcept;

// Reports `condition` unless it `holds`, and returns `holds`. Like its line, its text identifies the site.
inline bool Verify(bool holds, const char* condition, const ErrorSource& source, int line) noexcept {
  if (!holds) SafeAssertFailed(condition, source.Name(), line);
  return holds;
}

// Receives each report, and then its stack trace, when the "event" action is on. It starts as `OnAssertionTrace`.
using SafeAssertCallback = void (*)(int level, unsigned facility, unsigned code, const char* text);
void SetSafeAssertCallback(SafeAssertCallback callback) noexcept;

// Hands a report to the trace dispatch.
void OnAssertionTrace(int level, unsigned facility, unsigned code, const char* text);

}  // namespace Common
