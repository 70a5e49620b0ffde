/*
 * Writes the description of a registered type into a composite that the caller has opened: first
 * the type's traits, then its properties in table order. A property's default is either a kind or
 * a writer function, and `std::visit` picks the matching `WriteDefault` overload.
 */
#include "types/description.h"

#include <type_traits>
#include <utility>

#include "por/core/errors.h"

namespace Por {
namespace {

using Util::UnitBuilderHandle;

constexpr Common::ErrorSource kSource{"registered_types/description"};

void WriteTrait(const UnitBuilderHandle& handle, const TraitRow& trait) {
  handle.Trait(trait.name);
  (trait.text ? handle.String(trait.text) : handle.Nil()).End();
}

// `Value` is the parameter of `write`, or nothing where it has none.
template <typename... Value>
void WriteEmpty(const UnitBuilderHandle& handle, UnitBuilderHandle (UnitBuilderHandle::*write)(Value...) const) {
  (handle.*write)(std::remove_cvref_t<Value>{}...);
}

void WriteDefault(const UnitBuilderHandle& handle, ValueWriter write) { write(handle); }

// Expands kinds.def into one comparison per kind. Each kind must share its name with a
// `UnitBuilderHandle` method, which gets a value-initialized argument, or none for a method
// without parameters.
void WriteDefault(const UnitBuilderHandle& handle, ValueKind kind) {
#define POR_KIND(Name, ...) \
  if (kind == ValueKind::Name) WriteEmpty(handle, &UnitBuilderHandle::Name);
#include "por/core/kinds.def"
}

}  // namespace

void WriteSerialized(const UnitBuilderHandle& handle, UnitPtr unit) {
  handle.Unit(*Construction::NotNull(std::move(unit), kSource.At("Describe", 30)));
}

void WriteDescription(const UnitBuilderHandle& handle, const char16_t* type_name, std::span<const TraitRow> traits,
                      std::span<const PropertyRow> properties) {
  WriteTrait(handle, {"Is", type_name});
  for (const TraitRow& trait : traits) WriteTrait(handle, trait);
  for (const PropertyRow& property : properties) {
    handle.Property(property.name);
    // The default comes before the traits because they attach to the value it leaves open; `End`
    // below closes the property.
    std::visit([&](auto value) { WriteDefault(handle, value); }, property.default_value);
    WriteTrait(handle, {"Nil"});
    for (const TraitRow* const trait : property.traits) {
      if (trait) WriteTrait(handle, *trait);
    }
    handle.End();
  }
}

}  // namespace Por
