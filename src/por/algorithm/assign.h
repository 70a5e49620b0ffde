#pragma once

#include "por/core/unit_factory.h"

namespace Por::Util {

// Copies the content of `source` into `target` in place. A value replaces one of its own kind, an array's elements are
// replaced by copies made with `factory`, and each property of a composite is assigned to its namesake. The target
// keeps its traits and its other properties. Either may lie within the other: what is written is what the source held
// before. Assigning a unit onto itself changes nothing.
//
// Throws `Errors::DifferentTraits` when a unit of the source has a trait that its counterpart lacks,
// `Errors::DifferentTypes` when their kinds differ, and `Errors::DifferentProperties` when it has no counterpart; the
// target is then unchanged. After any other exception it may be partly written.
void Assign(Modification::Unit& target, const View::Unit& source, Construction::UnitFactory& factory);

}  // namespace Por::Util
