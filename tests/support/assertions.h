#pragma once

#include <string>
#include <vector>

#include "base/non_copyable.h"

namespace Testing {

// From now on, an assertion fails the running test unless an `AssertionLog` is there to take it.
void FailOnUnexpectedAssertions();

// Collects the reports ("Assertion failed: ...") of all threads while it lives. One at a time.
class AssertionLog : Common::NonCopyable {
 public:
  AssertionLog();
  ~AssertionLog();

  std::vector<std::string> Reports() const;

 private:
  std::vector<std::string> reports_;
};

}  // namespace Testing
