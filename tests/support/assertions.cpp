/*
 * Routes assertion reports into the living log, or into a failure of the running test when there
 * is none. One mutex guards the pointer and the vector behind it, since a report may come from
 * another thread.
 */
#include "support/assertions.h"

#include <cstdlib>
#include <mutex>

#include <gtest/gtest.h>

#include "base/assertion.h"

namespace Testing {
namespace {

std::mutex mutex;
std::vector<std::string>* collected = nullptr;

void OnAssertion(int, unsigned, unsigned, const char* report) {
  const std::lock_guard lock(mutex);
  if (collected) {
    collected->emplace_back(report);
  } else {
    ADD_FAILURE() << report;
  }
}

}  // namespace

void FailOnUnexpectedAssertions() {
  setenv("VOSTREL_SAFE_ASSERT", "event", 1);
  Common::SetSafeAssertCallback(OnAssertion);
}

AssertionLog::AssertionLog() {
  const std::lock_guard lock(mutex);
  collected = &reports_;
}

AssertionLog::~AssertionLog() {
  const std::lock_guard lock(mutex);
  // After this, reports fail the running test again.
  collected = nullptr;
}

std::vector<std::string> AssertionLog::Reports() const {
  const std::lock_guard lock(mutex);
  return reports_;
}

}  // namespace Testing
