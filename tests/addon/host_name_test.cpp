#include "addon/host_name.h"

#include <chrono>
#include <map>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

using std::chrono::milliseconds;
using Fake = std::pair<std::string, milliseconds>;

// For commands that are to be stopped, and for those that must end in time on a busy machine.
constexpr milliseconds kShortLimit{100};
constexpr milliseconds kAmpleLimit{60'000};

// Runs a command line of its own on this machine, each within its limit, in place of each command that it is asked to.
CommandRunner InTurn(std::vector<Fake> fakes) {
  return [fakes = std::move(fakes), next = std::size_t{0}](const std::string&) mutable {
    const auto& [command_line, time_limit] = fakes.at(next++);
    return RunOnHostWithin(command_line, time_limit);
  };
}

TEST(HostName, IsTheLastLineThatIsNotEmpty) {
  const std::pair<const char*, const char*> cases[] = {
      {"web01", "web01"}, {"old\nweb01\r\n\r\n", "web01"}, {"a\rb\n", "b"}, {"\r\n", ""}, {"", ""}};
  for (const auto& [output, line] : cases) EXPECT_EQ(GetLastOutputLine(output), line);
}

TEST(HostName, TheContainerIsAskedOnlyWhenTheHypervisorFails) {
  const std::string hypervisor = "/usr/bin/virsh domhostname ID";
  const std::string container = "/usr/bin/virsh --connect vzct:///system domname ID";
  const auto name_with = [](std::map<std::string, std::optional<std::string>> outputs) {
    return GetVmHostname("ID", [&](const std::string& command) { return outputs[command]; });
  };
  EXPECT_EQ(name_with({{hypervisor, "vm\n"}, {container, "ct\n"}}), "vm");
  EXPECT_EQ(name_with({{hypervisor, ""}, {container, "ct\n"}}), "");
  EXPECT_EQ(name_with({{container, "ct\n"}}), "ct");
  EXPECT_EQ(name_with({}), "");
}

TEST(HostName, ACommandThatOverrunsItsLimitFailsAndTheNextIsAsked) {
  const Fake endless = {"echo vm; exec sleep infinity", kShortLimit};
  const Fake with_output_held = {"echo vm; sleep infinity &", kShortLimit};
  const Fake container = {"echo ct", kAmpleLimit};
  EXPECT_EQ(GetVmHostname("ID", InTurn({endless, container})), "ct");
  EXPECT_EQ(GetVmHostname("ID", InTurn({with_output_held, container})), "ct");
  EXPECT_EQ(GetVmHostname("ID", InTurn({{"echo vm", kAmpleLimit}})), "vm");
  EXPECT_EQ(GetVmHostname("ID", InTurn({endless, with_output_held})), "");
  EXPECT_EQ(GetLocalHostname(InTurn({with_output_held})), "");
  EXPECT_EQ(GetLocalHostname(InTurn({{"echo node7", kAmpleLimit}})), "node7");
}

}  // namespace
