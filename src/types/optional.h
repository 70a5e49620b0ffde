#pragma once

#include <utility>

#include "base/error.h"

namespace Common {

// A field of a plain structure that may hold no value.
template <typename Value>
class Optional {
 public:
  Optional() = default;
  Optional(Value value) : null_(false), value_(std::move(value)) {}

  bool IsNull() const { return null_; }

  // Throws an `Error` when there is no value.
  const Value& Get() const {
    constexpr ErrorSource kSource{"include/enterprise/common/optional"};
    constexpr ErrorType kNullValue{0xAC0001, Message::OptionalValueNull};
    if (null_) throw Error(kNullValue, kSource.At("Get", 71));
    return value_;
  }

 private:
  bool null_ = true;
  Value value_{};
};

}  // namespace Common
