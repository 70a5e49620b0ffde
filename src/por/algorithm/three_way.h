#pragma once

#include <compare>

namespace Por::Util {

// -1, 0 or 1. What is neither less nor equal, such as NaN, counts as greater.
template <typename T>
int ThreeWay(const T& left, const T& right) {
  const auto order = left <=> right;
  return std::is_lt(order) ? -1 : std::is_eq(order) ? 0 : 1;
}

}  // namespace Por::Util
