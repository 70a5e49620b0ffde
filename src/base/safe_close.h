#pragma once

#include <cstdio>

// Closing what is not open is a programming error, and next time it may close a descriptor of the agent's. So by
// default it aborts the process. VOSTREL_SAFE_CLOSE, read at load, may say "break" instead, or anything else to go on.

// The C library's own `close` and `fclose`, whatever the process has put in their place.
int SafeClose(int descriptor) noexcept;
int SafeFclose(std::FILE* stream) noexcept;

// Looks both functions up now, so that a forked child can call them without the dynamic loader.
void PrepareSafeClose() noexcept;

// For a forked child that closes descriptors blindly. There is no way back.
void DisableSafeCloseChecks() noexcept;
