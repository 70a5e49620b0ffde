#include "addon/host_name.h"

#include "system/run_command.h"

std::optional<std::string> RunOnHostWithin(const std::string& command_line, std::chrono::milliseconds time_limit) {
  std::string output;
  if (RunCommandAndReadOutput(output, command_line, LoaderVariables::Remove, {}, time_limit) != 0) return std::nullopt;
  return output;
}

std::optional<std::string> RunOnHost(const std::string& command_line) {
  return RunOnHostWithin(command_line, kHostCommandTimeLimit);
}

std::string GetVmHostname(const std::string& resource_id, const CommandRunner& run) {
  std::optional<std::string> output = run("/usr/bin/virsh domhostname " + resource_id);
  if (!output) output = run("/usr/bin/virsh --connect vzct:///system domname " + resource_id);
  return GetLastOutputLine(output.value_or(""));
}

std::string GetLocalHostname(const CommandRunner& run) { return GetLastOutputLine(run("hostname").value_or("")); }

std::string GetLastOutputLine(std::string_view output) {
  constexpr std::string_view kLineBreaks = "\r\n";
  const std::string_view lines = output.substr(0, output.find_last_not_of(kLineBreaks) + 1);
  return std::string(lines.substr(lines.find_last_of(kLineBreaks) + 1));
}
