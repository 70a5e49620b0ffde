#pragma once

#include "por/core/view.h"

namespace Por::Util {

// The same object, or equal traits and equal values.
bool AreUnitsEqual(const View::Unit& left, const View::Unit& right);

// The same kind and the same value. The traits of the two units do not count; those of the units within them do.
// NaN equals nothing, and errors are equal where `CompareErrors` says so.
bool AreValuesEqual(const View::Unit& left, const View::Unit& right);

bool AreArraysEqual(const View::ArrayValue& left, const View::ArrayValue& right);
bool AreCompositesEqual(const View::CompositeValue& left, const View::CompositeValue& right);

// The first trait of `unit` that has the name of `trait` and an equal unit as its value, or null.
const View::Trait* FindEqualTrait(const View::Unit& unit, const View::Trait& trait);

// Every trait of `part` has its equal in `whole`.
bool TraitsIncluded(const View::Unit& part, const View::Unit& whole);
bool TraitsEqual(const View::Unit& left, const View::Unit& right);

}  // namespace Por::Util
