/*
 * Stores nil, scalar and complex values. Scalars are passed by value, complex ones by reference,
 * so what the complex `Get` returns shows a later `Set` and must not outlive the holder.
 */
#pragma once

#include <utility>

#include "por/core/construction.h"

// The values of the kinds that hold no other units.
namespace Por {

class NilValueHolder final : public Construction::NilValue {};

template <typename T>
class ScalarValueHolder final : public Construction::ScalarValue<T> {
 public:
  explicit ScalarValueHolder(T value) : value_(value) {}

  T Get() const override { return value_; }
  void Set(T value) override { value_ = value; }

 private:
  T value_;
};

template <typename T>
class ComplexValueHolder final : public Construction::ComplexValue<T> {
 public:
  // Moves out of its own parameter, which is already a separate object.
  explicit ComplexValueHolder(T value) : value_(std::move(value)) {}

  const T& Get() const override { return value_; }
  void Set(const T& value) override { value_ = value; }

 private:
  T value_;
};

}  // namespace Por
