#pragma once

#include <array>
#include <span>
#include <variant>

#include "por/algorithm/builder_handle.h"
#include "por/serialize/por_serializer.h"

// The rows of a type's table, and the one piece of code that writes them.
namespace Por {

struct TraitRow {
  Title::Literal name;
  const char16_t* text = nullptr;  // The trait's value; null for nil.
};

inline constexpr TraitRow kPrimaryKey{"PrimaryKey"};
inline constexpr TraitRow kForeignKey{"ForeignKey"};
inline constexpr TraitRow kInstance{"Instance"};
inline constexpr TraitRow kInSeconds{"Measure", u"seconds"};
inline constexpr TraitRow kInBytes{"Measure", u"byte"};

// Writes one value and leaves it open for traits.
using ValueWriter = void (*)(const Util::UnitBuilderHandle& handle);

struct PropertyRow {
  Title::Literal name;
  // A kind stands for its zero or empty value.
  std::variant<ValueKind, ValueWriter> default_value;
  // Besides "Nil", which every property has. Unused places are null.
  std::array<const TraitRow*, 2> traits{};
};

// The default of a property that may hold any kind.
inline constexpr ValueKind kAny = ValueKind::Nil;

// The default of a property that holds a registered type: its description.
template <typename Type>
void Nested(const Util::UnitBuilderHandle& handle) {
  Type::Describe(handle.Composite());
}

// Throws `Errors::NullUnit` when serializing gave no `unit`.
void WriteSerialized(const Util::UnitBuilderHandle& handle, UnitPtr unit);

// The default of a property that holds a plain structure.
template <typename Structure>
void Serialized(const Util::UnitBuilderHandle& handle) {
  WriteSerialized(handle, Serialization::SerializeToUnit(Structure{}, handle.GetFactory()));
}

// Writes the trait "Is" with `type_name`, the `traits` and the `properties` into the open composite.
void WriteDescription(const Util::UnitBuilderHandle& handle, const char16_t* type_name,
                      std::span<const TraitRow> traits, std::span<const PropertyRow> properties);

}  // namespace Por
