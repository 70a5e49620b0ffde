#include "file/posix/umask.h"

#include <sys/stat.h>

#include <cerrno>

#include <gtest/gtest.h>

#include "support/failing_call.h"

namespace Testing {
namespace {

TEST(Umask, IsReadAsItIsAndLeftSo) {
  const mode_t old = umask(0);
  for (const mode_t mask : {00u, 027u, 0777u}) {
    umask(mask);
    EXPECT_EQ(ReadUmask(), mask);
    EXPECT_EQ(umask(mask), mask);
  }
  umask(old);
}

TEST(Umask, IsPrivateWhereTheSystemDoesNotTell) {
  WithFailingCall(SYS_openat, ENOENT, [] { EXPECT_EQ(ReadUmask(), 077u); });
}

}  // namespace
}  // namespace Testing
