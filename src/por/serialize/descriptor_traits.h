#pragma once

#include "base/error_location.h"
#include "por/core/unit_factory.h"
#include "por/serialize/node_info.h"

namespace Por::Serialization {

inline constexpr Common::ErrorSource kSerializerSource{"enterprise/common/por/serialize/por_serializer"};

// Gives `unit` the trait "Version", when `info` states one, and a trait for each item of its meta-information. An item
// of an unknown kind raises an assertion and throws `Errors::NullUnit`.
void AddDescriptorTraits(Construction::Unit& unit, const ::Serialization::NodeInfo& info,
                         Construction::UnitFactory& factory);

}  // namespace Por::Serialization
