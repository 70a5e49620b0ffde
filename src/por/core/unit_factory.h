#pragma once

#include <memory>

#include "base/non_copyable.h"
#include "por/core/construction.h"

namespace Por::Construction {

// What a factory makes may outlive it.
class UnitFactory : Common::NonCopyable {
 public:
  virtual ~UnitFactory() = default;

  // `CreateNil()`, `CreateBoolean(value)` and so on: a unit without traits. Arrays and composites start empty.
#define POR_KIND(Name, text, Value, ...) virtual UnitPtr Create##Name(__VA_ARGS__) = 0;
#include "por/core/kinds.def"

  // Both refuse a null `value` with `Errors::NullUnit`.
  virtual std::unique_ptr<View::Trait> CreateTrait(const Title& name, UnitPtr value) = 0;
  virtual std::unique_ptr<Property> CreateProperty(const Title& name, UnitPtr value) = 0;
};

}  // namespace Por::Construction
