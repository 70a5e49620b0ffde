#include "por/algorithm/arrays.h"

#include <utility>

#include "por/algorithm/equality.h"
#include "por/algorithm/traits.h"
#include "por/core/dispatch.h"
#include "por/core/enumerate.h"

namespace Por::Util {

std::uint64_t GetArraySize(const View::Unit& unit) {
  const auto* const array = TryAs<ValueKind::Array>(unit);
  return array ? array->Size() : 0;
}

const View::Unit* GetArrayElement(const View::Unit& unit, std::uint64_t index) {
  const auto* const array = TryAs<ValueKind::Array>(unit);
  return array ? &ElementAt(*array, index) : nullptr;
}

Construction::Unit* GetArrayElement(Construction::Unit& unit, std::uint64_t index) {
  auto* const array = TryAs<ValueKind::Array>(unit);
  return array ? &ElementAt(*array, index) : nullptr;
}

bool ArrayContains(const View::Unit& unit, const View::Unit& wanted) {
  const auto* const array = TryAs<ValueKind::Array>(unit);
  return array && AnyElement(*array, [&](const View::Unit& element) { return AreUnitsEqual(wanted, element); });
}

bool ArrayContainsValue(const View::Unit& unit, const View::Unit& wanted) {
  const auto* const array = TryAs<ValueKind::Array>(unit);
  return array && AnyElement(*array, [&](const View::Unit& element) { return AreValuesEqual(wanted, element); });
}

bool IsSearchableArray(const View::Unit& unit) { return IsArray(unit) && HasTrait(unit, "Searchable"); }

void AppendToArray(Construction::Unit& unit, UnitPtr element) {
  if (auto* const array = TryAs<ValueKind::Array>(unit)) array->PushBack(std::move(element));
}

void ForEachArrayElement(const View::Unit& unit, ItemProcessor<const View::Unit>& processor) {
  As<ValueKind::Array>(unit).ForEach(processor);
}

}  // namespace Por::Util
