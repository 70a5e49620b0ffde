#pragma once

// `execve` that looks for a `file` without a slash in the folders of this process's PATH; without that variable, in the
// working directory and then the system's standard folders. Returns only on failure: -1, with errno set.
// Allocates nothing and takes no lock, so a child may call it straight after `vfork`.
int ExecInPath(const char* file, const char* const* arguments, const char* const* environment) noexcept;
