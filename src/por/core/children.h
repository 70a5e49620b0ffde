#pragma once

#include "por/core/dispatch.h"
#include "por/core/enumerate.h"

namespace Por {

// Tries the units directly below `unit`, its traits' values first, until `predicate` holds for one. A `predicate` that
// returns nothing sees them all.
bool AnyChild(const View::Unit& unit, auto predicate) {
  const auto for_value = [&](const auto& named) { return predicate(named.Value()); };
  if (AnyTrait(unit, for_value)) return true;
  if (const auto* const array = TryAs<ValueKind::Array>(unit)) return AnyElement(*array, predicate);
  const auto* const composite = TryAs<ValueKind::Composite>(unit);
  return composite && AnyProperty(*composite, for_value);
}

}  // namespace Por
