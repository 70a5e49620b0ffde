/*
 * Copies a tree depth first. `Clone` picks the `CopyValue` for the kind of the value, the
 * container overloads call `Clone` again for what they hold, and the traits are added last. The
 * recursion goes as deep as the tree is nested, traits included.
 */
#include "por/algorithm/clone.h"

#include "por/core/dispatch.h"
#include "por/core/enumerate.h"

namespace Por::Util {
namespace {

using Construction::UnitFactory;

#define POR_KIND(Name, text, Value, ...)                                               \
  UnitPtr CopyValue([[maybe_unused]] const View::Value& value, UnitFactory& factory) { \
    return factory.Create##Name(__VA_OPT__(value.Get()));                              \
  }
// Left empty because a container has no single value to pass to the factory; the two overloads
// below copy child by child.
#define POR_CONTAINER_KIND(...)
#include "por/core/kinds.def"

UnitPtr CopyValue(const View::ArrayValue& array, UnitFactory& factory) {
  UnitPtr copy = factory.CreateArray();
  Construction::ArrayValue& elements = As<ValueKind::Array>(*copy);
  ForEachElement(array, [&](const View::Unit& element) { elements.PushBack(Clone(element, factory)); });
  return copy;
}

UnitPtr CopyValue(const View::CompositeValue& composite, UnitFactory& factory) {
  UnitPtr copy = factory.CreateComposite();
  Construction::CompositeValue& properties = As<ValueKind::Composite>(*copy);
  ForEachProperty(composite, [&](const View::Property& property) {
    // The child is complete, with its own traits, before the property that takes it is made.
    properties.Set(factory.CreateProperty(property.Name(), Clone(property.Value(), factory)));
  });
  return copy;
}

}  // namespace

UnitPtr Clone(const View::Unit& unit, UnitFactory& factory) {
  UnitPtr copy = VisitValue(unit, [&](const auto& value) { return CopyValue(value, factory); });
  ForEachTrait(unit, [&](const View::Trait& trait) {
    copy->Traits().Add(factory.CreateTrait(trait.Name(), Clone(trait.Value(), factory)));
  });
  return copy;
}

}  // namespace Por::Util
