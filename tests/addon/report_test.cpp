#include "addon/report.h"

#include <gmock/gmock.h>

#include "support/fake_agent.h"

namespace Testing {
namespace {

using AppBackup::WebCP::SendZelpReports;
using testing::ElementsAre;
using testing::StartsWith;

constexpr char kOrigin[] = R"("module":"m","vendor_system":"v")";
constexpr char kWorkload[] = R"("workload":{"agent_id":"agent","hostname":"web01","resource_id":"id"}})"
                             "\n";

TEST(Report, IsOnePostOfAllEventsWithTheFirstOrigin) {
  FakeClient client;
  LogCapture log;
  SendZelpReports(client,
                  R"({"vendor_system":"v","events":[1, {"b":[], "a":"]"}],"module":"m"} // comment)"
                  "\r\n"
                  R"({"module":"x","vendor_system":"y","events":[]})"
                  "\n"
                  R"({"events":[[3]]})",
                  "id", "web01");
  ASSERT_EQ(client.sent.size(), 1u);
  const FakeClient::Sent& sent = client.sent[0];
  EXPECT_EQ(sent.method, "POST");
  EXPECT_EQ(sent.request.path, "/api/hosting-panels/v1/events");
  EXPECT_THAT(sent.request.headers, ElementsAre(testing::Pair("Content-Type", "application/json")));
  EXPECT_THAT(sent.options.settings, ElementsAre(0, 30, 30, 0));
  EXPECT_EQ(sent.Body(), std::string(R"({"events":[1,{"a":"]","b":[]},[3]],)") + kOrigin + "," + kWorkload);
  EXPECT_THAT(log.lines, ElementsAre("2 481 [WebCP] SendZelpReports reports are sent successfully"));
  EXPECT_THAT(log.last_site, testing::MatchesRegex("enterprise/applications/webcp/common/utils .*SendZelpReports.*"));
}

TEST(Report, AMillionCommentsInALineDoNotHangIt) {
  std::string line = R"({"events":[1)";
  for (int i = 0; i < 1'000'000; ++i) line += "/**/";
  FakeClient client;
  SendZelpReports(client, line + "]}", "id", "web01");
  EXPECT_EQ(client.sent.at(0).Body(), std::string(R"({"events":[1],)") + kWorkload);
}

TEST(Report, BadLinesAreLoggedAndSkipped) {
  constexpr char kUnparsed[] = "3 436 [WebCP] SendZelpReports failed to parse event data: ";
  constexpr char kNoOrigin[] = "3 444 [WebCP] SendZelpReports missed module or vendor info: ";
  constexpr char kNoEvents[] = "3 456 [WebCP] SendZelpReports failed to parse event data: ";
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"", {kUnparsed}},
      {R"({"events":[1)", {kUnparsed}},
      {std::string(100'000, '['), {kUnparsed}},
      {"[1]", {kNoOrigin, kNoEvents}},
      {"42", {kNoOrigin, kNoEvents}},
      {"null", {kNoOrigin, kNoEvents}},
      {R"({"module":"x"})", {kNoOrigin, kNoEvents}},
      {R"({"events":{"a":1}})", {kNoOrigin, kNoEvents}},
      {R"({"events":null})", {kNoOrigin}},
  };
  for (auto [line, expected] : cases) {
    for (std::string& message : expected) message += line;
    expected.emplace_back("2 481 [WebCP] SendZelpReports reports are sent successfully");
    FakeClient client;
    LogCapture log;
    SendZelpReports(client, line + "\n{" + kOrigin + R"(,"events":[7]})" + "\n", "id", "web01");
    EXPECT_EQ(log.lines, expected);
    EXPECT_EQ(client.sent.at(0).Body(), std::string(R"({"events":[7],)") + kOrigin + "," + kWorkload);
  }
}

TEST(Report, GoesOutWithoutAnyUsableLineAndLogsARefusal) {
  const std::pair<int, const char*> cases[] = {
      {199, "3 477 [WebCP] SendZelpReports failed with status: 199, body: answer"},
      {299, "2 481"},
      {300, "3 477"},
  };
  for (const auto& [status, outcome] : cases) {
    FakeClient client;
    client.status = status;
    LogCapture log;
    SendZelpReports(client, "nonsense", "id", "web01");
    EXPECT_THAT(log.lines.back(), StartsWith(outcome));
    EXPECT_EQ(client.sent.at(0).Body(), std::string(R"({"events":[],)") + kWorkload);
  }
}

}  // namespace
}  // namespace Testing
