#pragma once

#include <memory>

#include "por/core/unit_factory.h"

namespace Por::Construction {

// Gives every unit, property and trait its own copy of what it is made from; even an error that is a failure shares no
// record with the original. It has no state, so threads may share it.
class InMemoryUnitFactory : public UnitFactory {
 public:
#define POR_KIND(Name, text, Value, ...) UnitPtr Create##Name(__VA_ARGS__) override;
#include "por/core/kinds.def"

  std::unique_ptr<View::Trait> CreateTrait(const Title& name, UnitPtr value) override;
  std::unique_ptr<Property> CreateProperty(const Title& name, UnitPtr value) override;
};

std::unique_ptr<UnitFactory> CreateInMemoryUnitFactory();

}  // namespace Por::Construction
