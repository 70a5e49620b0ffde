#pragma once

#include "base/error.h"
#include "por/core/kinds.h"
#include "por/core/title.h"

// The errors for a unit of another kind than expected. Making one writes the call stack to the trace, so that the
// mismatch can be followed to its caller.
namespace Por::Util::Detail {

Common::Error MakeTypeMismatchError(ValueKind expected, ValueKind actual);
Common::Error MakePropertyTypeMismatchError(const Title& name, ValueKind expected, ValueKind actual);

// Throws the first of them as a `ModuleError`.
[[noreturn]] void ThrowTypeMismatchError(ValueKind expected, ValueKind actual);

}  // namespace Por::Util::Detail
