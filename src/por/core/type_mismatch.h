#pragma once

#include <cstddef>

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

// Traces at level 2 a line that names `function`, then at most 32 frames of the calling thread's stack.
void LogCallStack(const char* function);
// Traces one of those frames, counted from 0, and asks for the next.
bool LogStackFrame(std::size_t index, const char* frame);

}  // namespace Por::Util::Detail
