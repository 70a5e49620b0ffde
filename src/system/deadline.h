#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>

// A point on the clock that no change of the system time moves.
using Deadline = std::chrono::steady_clock::time_point;

// Now and `time_limit`, or the end of the clock when that lies beyond it.
Deadline DeadlineAfter(std::chrono::milliseconds time_limit) noexcept;

// Waits until `descriptor` can be read without blocking, which includes its end. False when `deadline` passes first,
// and when the descriptor cannot be watched. Signals do not cut the wait short.
bool AwaitInput(int descriptor, Deadline deadline) noexcept;

// `WaitForProcess` for a child that ends before `deadline`. Otherwise nothing, and the child runs on unreaped.
std::optional<int> WaitForProcessUntil(pid_t pid, Deadline deadline) noexcept;

// Kills the child `pid` and the process group that it leads, and reaps the child. Its id, and so the group's, is sure
// to be no one else's only while the child is ours and unreaped: when the system or another thread has reaped it,
// nothing is killed.
void KillProcessGroup(pid_t pid) noexcept;
