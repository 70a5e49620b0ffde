#pragma once

#include <cstdint>

#include "por/core/construction.h"

// Unless it says otherwise, each function gives 0, null or false for a unit that is no array.
namespace Por::Util {

std::uint64_t GetArraySize(const View::Unit& unit);

// Throws `Errors::OutOfRange` for an array that has no such element.
const View::Unit* GetArrayElement(const View::Unit& unit, std::uint64_t index);
Construction::Unit* GetArrayElement(Construction::Unit& unit, std::uint64_t index);

// By `AreUnitsEqual`, and by `AreValuesEqual`.
bool ArrayContains(const View::Unit& unit, const View::Unit& wanted);
bool ArrayContainsValue(const View::Unit& unit, const View::Unit& wanted);

// An array with a trait "Searchable".
bool IsSearchableArray(const View::Unit& unit);

// Drops `element` when `unit` is no array.
void AppendToArray(Construction::Unit& unit, UnitPtr element);

// Throws a plain `Errors::TypeMismatch` when `unit` is no array.
void ForEachArrayElement(const View::Unit& unit, ItemProcessor<const View::Unit>& processor);

}  // namespace Por::Util
