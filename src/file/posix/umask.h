#pragma once

#include <sys/types.h>

// The file-mode creation mask of the calling thread, read without changing it: umask() can only read the mask by
// setting it, for every thread of the process at once. Where the system does not tell, 077, so that a mode made with
// it errs on the private side.
mode_t ReadUmask() noexcept;
