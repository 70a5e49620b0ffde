#pragma once

#include "por/core/view.h"

namespace Por {

// A nil pattern without traits matches every unit. Any other pattern matches only units of its own kind. Each of its
// traits names a rule that the source must satisfy, and without traits the two values must be equal. A composite
// pattern's value is matched property by property instead, and the source may have more of them.
//
// A rule that is reached may throw: `Errors::UnknownPattern`, or `Errors::StructureMismatch`,
// `Errors::RangeCheckFailed` or `Errors::ElementNotFound` for operands of the wrong shape.
bool Match(const View::Unit& source, const View::Unit& pattern);

}  // namespace Por
