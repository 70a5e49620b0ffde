#include "addon/host_name.h"

#include <map>

#include <gtest/gtest.h>

namespace {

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

}  // namespace
