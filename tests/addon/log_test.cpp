#include "addon/log.h"

#include <gmock/gmock.h>

#include "support/fake_agent.h"

namespace Testing {
namespace {

TEST(LongOutput, IsCutAtTheLastLineBreakThatFits) {
  const std::string start = "Start of long output";
  const std::string end = "End of long output";
  const auto xs = [](std::size_t count) { return std::string(count, 'x'); };
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"", {}},
      {xs(8191), {xs(8191)}},
      {xs(8192), {start, xs(8192), end}},
      {xs(8193), {start, xs(8192), "x", end}},
      {xs(8192) + "\n", {start, xs(8192), end}},
      {"\n" + xs(8193), {start, xs(8192), "x", end}},
      {"a\nb\n" + xs(8190) + "\nc", {start, "a\nb", xs(8190) + "\nc", end}},
  };
  for (auto [text, pieces] : cases) {
    for (std::string& piece : pieces) piece.insert(0, "2 webcp_addon ");
    LogCapture log;
    LogLongOutput(text, LogLevel::Info);
    EXPECT_EQ(log.lines, pieces);
  }
}

}  // namespace
}  // namespace Testing
