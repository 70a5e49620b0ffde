#pragma once

namespace Common {

bool IsDebuggerAttached() noexcept;

// Stops in the debugger. Without one, the trap ends the process.
void BreakIntoDebugger() noexcept;

}  // namespace Common
