#pragma once

#include <cstdint>
#include <ctime>
#include <limits>

namespace Common {

// A moment, both counted from 1970-01-01 00:00:00 UTC and broken down.
struct DateTime {
  enum class Kind : std::int32_t { Local = 1, Utc = 2 };

  static constexpr std::int64_t kInvalidSeconds = std::numeric_limits<std::int64_t>::min();
  static constexpr std::int64_t kMinSeconds = -11'644'473'600;  // The start of 1601.
  static constexpr std::int64_t kMaxSeconds = 922'337'189'107'199;

  bool IsValid() const { return seconds != kInvalidSeconds; }

  std::tm fields{};
  std::int64_t seconds = kInvalidSeconds;
  std::int32_t nanoseconds = 0;
  Kind kind = Kind::Utc;
};

// Invalid, but of that kind, when `seconds` is out of range.
DateTime MakeDateTime(DateTime::Kind kind, std::int64_t seconds, std::int32_t nanoseconds);

DateTime MinDateTime();
DateTime MaxDateTime();
DateTime EpochDateTime();

}  // namespace Common
