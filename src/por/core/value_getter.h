#pragma once

#include "por/core/dispatch.h"

namespace Por::Util {

// What a `UnitValueGetter` gives for a unit of another kind.
namespace TypeMismatchHandlers {

// Throws `Errors::TypeMismatch`.
template <typename T>
struct Throw {
  const T& operator()(ValueKind actual) const { Detail::ThrowTypeMismatchError(View::ComplexValue<T>::kKind, actual); }
};

template <typename T>
struct ReturnFailSafeValue {
  const T& operator()(ValueKind) const { return value; }

  const T& value;
};

}  // namespace TypeMismatchHandlers

namespace Detail {

// Reads the blob, GUID, string or error that a unit holds, without a copy.
template <typename T, typename Handler = TypeMismatchHandlers::Throw<T>>
struct UnitValueGetter {
  const T& operator()(const View::Unit& unit) const {
    const auto* const value = TryAs<View::ComplexValue<T>::kKind>(unit);
    return value ? value->Get() : on_mismatch(GetValueTypeIndex(unit));
  }

  Handler on_mismatch{};
};

}  // namespace Detail
}  // namespace Por::Util
