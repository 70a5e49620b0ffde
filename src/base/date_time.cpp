#include "base/date_time.h"

namespace Common {

DateTime MakeDateTime(DateTime::Kind kind, std::int64_t seconds, std::int32_t nanoseconds) {
  const auto break_down = kind == DateTime::Kind::Local ? localtime_r : gmtime_r;
  DateTime value{.seconds = seconds, .nanoseconds = nanoseconds, .kind = kind};
  const bool in_range = seconds >= DateTime::kMinSeconds && seconds <= DateTime::kMaxSeconds;
  return in_range && break_down(&value.seconds, &value.fields) ? value : DateTime{.kind = kind};
}

DateTime MinDateTime() { return MakeDateTime(DateTime::Kind::Utc, DateTime::kMinSeconds, 0); }

DateTime MaxDateTime() { return MakeDateTime(DateTime::Kind::Utc, DateTime::kMaxSeconds, 999'999'999); }

DateTime EpochDateTime() { return MakeDateTime(DateTime::Kind::Utc, 0, 0); }

}  // namespace Common
