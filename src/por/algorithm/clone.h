#pragma once

#include "por/core/unit_factory.h"

namespace Por::Util {

// A deep copy, traits included, every part of which `factory` has made. Never null.
UnitPtr Clone(const View::Unit& unit, Construction::UnitFactory& factory);

}  // namespace Por::Util
