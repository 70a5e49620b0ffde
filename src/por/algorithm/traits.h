#pragma once

#include "por/core/unit_factory.h"

namespace Por::Util {

bool HasTraits(const View::Unit& unit);
bool HasTrait(const View::Unit& unit, const Title& name);
// By `AreValuesEqual`.
bool HasTraitWithValue(const View::Unit& unit, const Title& name, const View::Unit& value);

// The value of the one trait of that name. Throws `Errors::TraitNotFound` or `Errors::TraitNotUnique`.
const View::Unit& GetUniqueTraitByName(const View::Unit& unit, const Title& name);

// Neither adds a trait that the unit already has.
void AddTrait(Construction::Unit& unit, const Title& name, UnitPtr value, Construction::UnitFactory& factory);
void AddNilTrait(Construction::Unit& unit, const Title& name, Construction::UnitFactory& factory);

}  // namespace Por::Util
