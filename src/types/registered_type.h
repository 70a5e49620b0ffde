#pragma once

#include <span>
#include <type_traits>

#include "por/object/base_object.h"
#include "por/object/default_instance.h"
#include "por/object/describer_registry.h"
#include "types/description.h"

namespace Por {

// Makes a typed object of a table. This is all there is to adding a type:
//
//   struct Disk final : Por::RegisteredType<Disk, Device> {
//     using RegisteredType::RegisteredType;
//     static constexpr char16_t kName[] = u"Storage::Disk";
//     static constexpr Row kProperties[] = {{"Size", Kind::QWord, {&Por::kInBytes}}};
//   };
//
// It registers itself at load, provided that a source includes its header; all_types.cpp is there for that.
template <typename Self, typename Base = BaseObject>
class RegisteredType : public Base {
 public:
  // Holds a fresh description. Both arguments outlive the object; a null `handler` stands for the throwing one.
  RegisteredType(Construction::UnitFactory& factory, ErrorHandler* handler)
      : RegisteredType(MakeObjectState(BuildUnit(Describe, factory), &factory, handler)) {}

  // The type's `Describer`. It writes what the bases have first.
  static Util::UnitBuilderHandle Describe(Util::UnitBuilderHandle handle) {
    if constexpr (!std::is_same_v<Base, BaseObject>) Base::Describe(handle);
    WriteDescription(handle, Self::kName, Self::kTraits, Self::kProperties);
    return handle;
  }

  static UnitPtr MakeDefaultInstance() { return Self(GetDefaultUnitFactory(), nullptr).CloneUnit(); }

  // The one default instance, which lives until exit and which all threads share.
  static Construction::Unit* GetDefaultValue() { return default_instance_.Get(); }
  Construction::Unit* DefaultValue() const override { return GetDefaultValue(); }

 protected:
  using Kind = ValueKind;
  using Row = PropertyRow;

  // For subclasses, which bring their own description.
  explicit RegisteredType(const ObjectState& state) : Base(state) { this->SetDefaultValueGetter(GetDefaultValue); }

  // What the type writes on itself besides its name, and its own properties. These hide the rows of `Base`.
  static constexpr std::span<const TraitRow> kTraits{};
  static constexpr std::span<const PropertyRow> kProperties{};

 private:
  struct Registration {
    Registration() { RegisterTypeDescriber(Self::kName, Describe); }
  };

  static inline constinit Util::StaticInstance default_instance_{MakeDefaultInstance};
  static inline const Registration registration_;

  // A static member of a template only comes into being when something refers to it.
  template <auto...>
  struct References;
  using SetUpAtLoad = References<&default_instance_, &registration_>;
};

}  // namespace Por
