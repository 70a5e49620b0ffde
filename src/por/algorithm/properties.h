#pragma once

#include <memory>

#include "por/core/unit_factory.h"

// Each function that takes a unit throws a plain `Errors::TypeMismatch` unless it is a composite.
namespace Por::Util {

// Null when there is no property of that name.
const View::Property* FindProperty(const View::Unit& unit, const Title& name);
Construction::Property* FindProperty(Construction::Unit& unit, const Title& name);
const View::Property* FindProperty(const View::CompositeValue& composite, const Title& name);

// Both replace a property of the same name.
void SetProperty(Construction::Unit& unit, std::unique_ptr<Construction::Property> property);
void AddProperty(Construction::Unit& unit, const Title& name, UnitPtr value, Construction::UnitFactory& factory);

}  // namespace Por::Util
