#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// What a command line printed; nothing unless it exited with 0.
using CommandRunner = std::function<std::optional<std::string>(const std::string& command_line)>;

// How long a host command may take. Then it is stopped, with all that it started, and counts as failed: a hung
// hypervisor must not hold the agent's thread.
inline constexpr std::chrono::seconds kHostCommandTimeLimit{30};

// Runs it on this machine, without the agent's loader variables, and gives up on it after `time_limit`.
std::optional<std::string> RunOnHostWithin(const std::string& command_line, std::chrono::milliseconds time_limit);

// `RunOnHostWithin` the limit of host commands.
std::optional<std::string> RunOnHost(const std::string& command_line);

// The guest's host name as the hypervisor reports it, else the name of its container, else empty.
// `resource_id` becomes part of a command line: it is the text of a GUID, and nothing else.
std::string GetVmHostname(const std::string& resource_id, const CommandRunner& run = RunOnHost);

// This machine's name, or empty.
std::string GetLocalHostname(const CommandRunner& run = RunOnHost);

// The last line that is not empty. Both CR and LF end a line.
std::string GetLastOutputLine(std::string_view output);
