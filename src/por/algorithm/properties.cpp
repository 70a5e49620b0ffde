/*
 * Finds and sets properties by name. The functions that take a unit first turn it into its
 * composite value with `As`, which is where a unit of another kind throws.
 */
#include "por/algorithm/properties.h"

#include <utility>

#include "por/core/dispatch.h"
#include "por/core/enumerate.h"

namespace Por::Util {

const View::Property* FindProperty(const View::Unit& unit, const Title& name) {
  return FindProperty(As<ValueKind::Composite>(unit), name);
}

Construction::Property* FindProperty(Construction::Unit& unit, const Title& name) {
  return PropertyNamed(As<ValueKind::Composite>(unit), name);
}

const View::Property* FindProperty(const View::CompositeValue& composite, const Title& name) {
  return PropertyNamed(composite, name);
}

void SetProperty(Construction::Unit& unit, std::unique_ptr<Construction::Property> property) {
  As<ValueKind::Composite>(unit).Set(std::move(property));
}

void AddProperty(Construction::Unit& unit, const Title& name, UnitPtr value, Construction::UnitFactory& factory) {
  // The property is made before the unit's kind is checked, so `value` has already been handed to
  // the factory when a mismatch throws.
  SetProperty(unit, factory.CreateProperty(name, std::move(value)));
}

}  // namespace Por::Util
