/*
 * Looks up traits by name or value and adds new ones. The queries are searches with `AnyTrait`,
 * which stops at the first trait its predicate accepts; a name may occur more than once.
 */
#include "por/algorithm/traits.h"

#include <utility>

#include "por/algorithm/equality.h"
#include "por/core/enumerate.h"
#include "por/core/errors.h"

namespace Por::Util {
namespace {

constexpr Common::ErrorSource kSource{"enterprise/common/por/utils", 0xA6FE40D1C337F18D};

}  // namespace

bool HasTraits(const View::Unit& unit) {
  return AnyTrait(unit, [](const View::Trait&) { return true; });
}

bool HasTrait(const View::Unit& unit, const Title& name) {
  return AnyTrait(unit, name, [](const View::Trait&) { return true; });
}

bool HasTraitWithValue(const View::Unit& unit, const Title& name, const View::Unit& value) {
  return AnyTrait(unit, name, [&](const View::Trait& trait) { return AreValuesEqual(trait.Value(), value); });
}

const View::Unit& GetUniqueTraitByName(const View::Unit& unit, const Title& name) {
  const View::Unit* value = nullptr;
  // The exchange stores each value and tells whether one was there before. The first trait gives
  // false and the search goes on; a second gives true and ends it.
  const bool has_second =
      AnyTrait(unit, name, [&](const View::Trait& trait) { return std::exchange(value, &trait.Value()) != nullptr; });
  // Must come before the null test, which a name with two traits would pass.
  if (has_second) throw ModuleError(MakeError(Errors::TraitNotUnique, kSource.At("Process", 117), name));
  if (!value) throw ModuleError(MakeError(Errors::TraitNotFound, kSource.At("GetUniqueTraitByName", 845), name));
  return *value;
}

void AddTrait(Construction::Unit& unit, const Title& name, UnitPtr value, Construction::UnitFactory& factory) {
  // `Add` drops a trait that is already there, so repeating the call does no harm.
  unit.Traits().Add(factory.CreateTrait(name, std::move(value)));
}

void AddNilTrait(Construction::Unit& unit, const Title& name, Construction::UnitFactory& factory) {
  AddTrait(unit, name, factory.CreateNil(), factory);
}

}  // namespace Por::Util
