#include "base/date_time.h"

#include <gtest/gtest.h>

namespace Common {
namespace {

TEST(DateTime, IsValidFrom1601ToItsMaximum) {
  EXPECT_EQ(MinDateTime().fields.tm_year + 1900, 1601);
  EXPECT_EQ(MinDateTime().fields.tm_yday, 0);
  EXPECT_TRUE(MaxDateTime().IsValid());
  for (const std::int64_t seconds : {MinDateTime().seconds - 1, MaxDateTime().seconds + 1}) {
    const DateTime outside = MakeDateTime(DateTime::Kind::Local, seconds, 5);
    EXPECT_FALSE(outside.IsValid());
    EXPECT_EQ(outside.nanoseconds, 0);
    EXPECT_EQ(outside.kind, DateTime::Kind::Local);
  }
}

}  // namespace
}  // namespace Common
