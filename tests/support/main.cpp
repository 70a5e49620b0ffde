#include <cstdlib>

#include <gmock/gmock.h>

#include "support/assertions.h"

int main(int argc, char** argv) {
  // Messages are compared in English. A test that runs a part of itself in a fresh process may choose otherwise.
  if (!std::getenv("WEBCP_TEST_PROCESS")) setenv("LANG", "C", 1);
  setenv("WEBCP_TEST_PROCESS", "1", 1);
  Testing::FailOnUnexpectedAssertions();

  // Death tests start the program anew, so they see what is read once in a process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
