#pragma once

#include <fcntl.h>

// How local files are opened, closed and locked. Each call fails as the system's does: with -1 and errno.

// The descriptor is closed on exec from the start, so a child that another thread starts never inherits it.
int LinuxExOpen(const char* path, int flags, int mode) noexcept;
int LinuxExClose(int descriptor) noexcept;

// `command` is F_SETLK or F_SETLKW. The lock belongs to the process: the locks of one process never exclude each other,
// and closing any of its descriptors of a file releases all that it holds on that file.
int LinuxExRangeLock(int descriptor, int command, struct flock* range) noexcept;
