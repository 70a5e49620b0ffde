#pragma once

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <limits>

// Between the system's times and the file layer's milliseconds since 1970-01-01 UTC.

constexpr std::timespec ToTimespec(std::int64_t milliseconds) {
  // The fraction counts forwards, also before 1970.
  const std::int64_t fraction = milliseconds % 1000;
  const std::int64_t borrow = fraction < 0 ? 1 : 0;
  return {milliseconds / 1000 - borrow, (fraction + borrow * 1000) * 1'000'000};
}

// Some file systems store any 64-bit count of seconds; one that is out of range becomes the nearest that is not.
constexpr std::int64_t ToMilliseconds(const std::timespec& time) {
  constexpr std::int64_t kMaxSeconds = std::numeric_limits<std::int64_t>::max() / 1000 - 1;
  return std::clamp(time.tv_sec, -kMaxSeconds, kMaxSeconds) * 1000 + time.tv_nsec / 1'000'000;
}
