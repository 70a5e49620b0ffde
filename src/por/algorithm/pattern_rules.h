#pragma once

#include "por/core/view.h"

namespace Por {

// A rule of `Match`: whether `source` satisfies it, given the value of the pattern's trait.
using MatchTraitPattern = bool (*)(const View::Unit& source, const View::Unit& operand);

// Throws `Errors::UnknownPattern`.
MatchTraitPattern GetPatternByName(const Title& name);

}  // namespace Por
