/*
 * Compares two trees for equality by mutual recursion: units split into traits and values, and
 * containers lead back to units. Array elements are paired by index, properties by name, and
 * traits by name and value, so the order of the last two does not matter.
 */
#include "por/algorithm/equality.h"

#include <cstddef>

#include "por/algorithm/error_order.h"
#include "por/core/dispatch.h"
#include "por/core/enumerate.h"

namespace Por::Util {
namespace {

template <typename Value>
bool AreEqual(const Value& left, const Value& right) {
  if constexpr (Value::kKind == ValueKind::Nil) {
    return true;
  } else if constexpr (Value::kKind == ValueKind::Error) {
    return CompareErrors(left, right) == 0;
  } else if constexpr (Value::kKind == ValueKind::Array) {
    return AreArraysEqual(left, right);
  } else if constexpr (Value::kKind == ValueKind::Composite) {
    return AreCompositesEqual(left, right);
  } else {
    return left.Get() == right.Get();
  }
}

std::size_t CountTraits(const View::Unit& unit) {
  std::size_t count = 0;
  ForEachTrait(unit, [&](const View::Trait&) { ++count; });
  return count;
}

}  // namespace

bool AreUnitsEqual(const View::Unit& left, const View::Unit& right) {
  // An object equals itself without a look inside, so a unit that holds NaN equals itself but not
  // its clone.
  return &left == &right || (TraitsEqual(left, right) && AreValuesEqual(left, right));
}

bool AreValuesEqual(const View::Unit& left, const View::Unit& right) {
  return BinaryValueOperation(
      left, right, [](const auto& left_value, const auto& right_value) { return AreEqual(left_value, right_value); },
      [](ValueKind, ValueKind) { return false; });
}

bool AreArraysEqual(const View::ArrayValue& left, const View::ArrayValue& right) {
  std::size_t index = 0;
  const auto differs = [&](const View::Unit& element) { return !AreUnitsEqual(element, ElementAt(right, index++)); };
  // The sizes are compared first: `differs` reads `right` at the left's index, which is sure to be
  // in range only when both are equally long.
  return left.Size() == right.Size() && !AnyElement(left, differs);
}

bool AreCompositesEqual(const View::CompositeValue& left, const View::CompositeValue& right) {
  // Names are unique, so counting shows whether the right has more, without looking each of its names up.
  std::size_t unpaired = 0;
  ForEachProperty(right, [&](const View::Property&) { ++unpaired; });
  const auto differs = [&](const View::Property& property) {
    const View::Property* const namesake = PropertyNamed(right, property.Name());
    if (!namesake) return true;
    // Left {a} and right {a, b} start at 2 and end at 1, so the right has a name that the left
    // lacks.
    --unpaired;
    return !AreUnitsEqual(property.Value(), namesake->Value());
  };
  // `AnyProperty` must run before the count is read, because `differs` lowers it on the way.
  return !AnyProperty(left, differs) && unpaired == 0;
}

const View::Trait* FindEqualTrait(const View::Unit& unit, const View::Trait& trait) {
  const View::Trait* found = nullptr;
  AnyTrait(unit, trait.Name(), [&](const View::Trait& candidate) {
    // A unit may have several traits of one name, so a candidate with another value does not end
    // the search.
    if (AreUnitsEqual(trait.Value(), candidate.Value())) found = &candidate;
    return found != nullptr;
  });
  return found;
}

bool TraitsIncluded(const View::Unit& part, const View::Unit& whole) {
  return !AnyTrait(part, [&](const View::Trait& trait) { return !FindEqualTrait(whole, trait); });
}

bool TraitsEqual(const View::Unit& left, const View::Unit& right) {
  // No unit has a trait twice, so counting shows whether the right has more. Searching both ways would double the work
  // with each level of nested traits.
  const std::size_t count = CountTraits(left);
  // With equal counts, inclusion one way is enough: if the left has A and B and the right has A
  // and C, B finds no equal.
  return count == CountTraits(right) && (count == 0 || TraitsIncluded(left, right));
}

}  // namespace Por::Util
