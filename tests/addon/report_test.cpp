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

constexpr char kSecondOrigin[] = R"("module":"h","vendor_system":"w")";

// `{"module":"h","vendor_system":"w","events":[...]}` with `elements` joined by commas, and the part between its
// brackets.
std::pair<std::string, std::string> EventsLine(const std::string& element, std::size_t elements) {
  std::string events;
  for (std::size_t i = 0; i < elements; ++i) events += (i == 0 ? "" : ",") + element;
  return {"{" + std::string(kSecondOrigin) + R"(,"events":[)" + events + "]}", events};
}

TEST(Report, ALineThatWouldCostTooMuchIsABadLine) {
  using AppBackup::WebCP::kMaxLineValues;
  // Names and values: the object, "module" and "h", "vendor_system" and "w", "events" and the array.
  constexpr std::size_t kFrame = 7;
  std::string members = "{";
  for (std::size_t i = 0; i < kMaxLineValues / 2; ++i) members += (i == 0 ? "\"" : ",\"") + std::to_string(i) + "\":0";
  const std::string ordinary_event = R"({"a":"backup","b":1,"c":true,"d":null,"e":"x","f":[],"g":{},"h":-15,)"
                                     R"("i":"[{","j":"\"]}","k":"","l":"account"})";
  const struct {
    std::pair<std::string, std::string> line;
    bool taken;
  } cases[] = {
      {EventsLine("0", kMaxLineValues - kFrame), true},
      {EventsLine("0", kMaxLineValues - kFrame + 1), false},
      {EventsLine("[]", kMaxLineValues - kFrame + 1), false},
      {EventsLine(members + "}", 1), false},
      {EventsLine("0", 8 * kMaxLineValues), false},
      // A few thousand events of a dozen members each are an ordinary line.
      {EventsLine(ordinary_event, 5000), true},
      // What a string holds is one value.
      {EventsLine(R"("\")" + std::string(4 * kMaxLineValues, '[') + '"', 1), true},
  };
  for (const auto& [line, taken] : cases) {
    const auto& [text, events] = line;
    FakeClient client;
    LogCapture log;
    SendZelpReports(client, text + "\n{" + kOrigin + R"(,"events":[7]})", "id", "web01");
    // Neither is printed: they run to megabytes.
    const std::string expected_body =
        R"({"events":[)" + (taken ? events + "," : "") + "7]," + (taken ? kSecondOrigin : kOrigin) + "," + kWorkload;
    EXPECT_TRUE(client.sent.at(0).Body() == expected_body) << "a line of " << text.size() << " bytes";
    std::vector<std::string> expected_log = {"2 481 [WebCP] SendZelpReports reports are sent successfully"};
    if (!taken)
      expected_log.insert(expected_log.begin(), "3 436 [WebCP] SendZelpReports failed to parse event data: " + text);
    EXPECT_TRUE(log.lines == expected_log) << "a line of " << text.size() << " bytes";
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
