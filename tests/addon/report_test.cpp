#include "addon/report.h"

#include <random>

#include <gmock/gmock.h>
#include <json/reader.h>

#include "support/fake_agent.h"
#include "support/json_tree.h"

namespace Testing {
namespace {

using AppBackup::WebCP::CountLineValues;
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

// The same of zeros, with `comment` before and behind them.
std::pair<std::string, std::string> CommentedEventsLine(const std::string& comment, std::size_t zeros) {
  auto [text, events] = EventsLine("0", zeros);
  text.insert(text.find('[') + 1, comment);
  text.insert(text.rfind(']'), comment);
  return {text, events};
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
      // What a comment holds is none, and a quote in it opens no string.
      {CommentedEventsLine("/*\"*/", kMaxLineValues - kFrame), true},
      {CommentedEventsLine("/*\"*/", kMaxLineValues - kFrame + 1), false},
      {CommentedEventsLine("//\"\r", kMaxLineValues - kFrame + 1), false},
      // Before any comment, a slash that opens none ends what the reader builds, and a quote behind it opens a string.
      {{EventsLine("1", 1).first + R"( /")" + EventsLine("0", kMaxLineValues).second, "1"}, true},
      // Right behind a comment, it steps over the slash and the quote behind it, and goes on with the member "x".
      {{"{" + std::string(kSecondOrigin) + R"(,"events":[]/**//""x":[)" +
            EventsLine("0", kMaxLineValues - kFrame).second + "]}",
        ""},
       false},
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

// `text` as a C++ literal, so that its control bytes show.
std::string Literal(std::string_view text) {
  std::string literal = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      literal += {'\\', c};
    } else if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) {
      literal += c;
    } else {
      literal += "\\x" + std::string{"0123456789ABCDEF"[(c >> 4) & 0xF], "0123456789ABCDEF"[c & 0xF]} + "\"\"";
    }
  }
  return literal + '"';
}

// Random lines: mostly JSON, with pieces between its tokens that may or may not break it.
class LineMaker {
 public:
  explicit LineMaker(unsigned seed) : random_(seed) {}

  std::string Make() {
    line_.clear();
    Value(0);
    Between();
    return line_;
  }

 private:
  void Value(int depth) {
    const std::size_t elements = depth < 3 ? Pick(5) : 0;
    switch (Pick(4)) {
      case 0:
        Token("[");
        for (std::size_t i = 0; i < elements; ++i) {
          if (i > 0) Token(",");
          Value(depth + 1);
        }
        return Token("]");
      case 1:
        Token("{");
        for (std::size_t i = 0; i < elements; ++i) {
          if (i > 0) Token(",");
          Token(kScalars[Pick(2)]);
          Token(":");
          Value(depth + 1);
        }
        return Token("}");
      default:
        return Token(kScalars[Pick(std::size(kScalars))]);
    }
  }

  void Token(std::string_view token) {
    Between();
    if (Pick(16) != 0) line_ += token;
  }

  // Blanks, comments, their openers and closers, and what may break either, or JSON.
  void Between() {
    while (Pick(4) == 0) line_ += kPieces[Pick(std::size(kPieces))];
  }

  // One of 0 to `choices` - 1.
  std::size_t Pick(std::size_t choices) { return std::uniform_int_distribution<std::size_t>(0, choices - 1)(random_); }

  static constexpr std::string_view kScalars[] = {R"("a")", R"("\"")", "0", "-2.5e3", "true", "null"};
  static constexpr std::string_view kPieces[] = {
      "\"", "\\",  "/",      "*",  "\r", " ",  {"\0", 1}, "[",      "]",      "{",   "}",       ",",   ":",      "7",
      "x",  "nul", R"("a")", "/*", "*/", "//", "/**/",    "/*\"*/", "//\"\r", "/*/", "/*/\"*/", "/\"", "/**//\""};

  std::mt19937 random_;
  std::string line_;
};

TEST(Report, TheReaderNeverBuildsMoreValuesThanALinesCount) {
  LineMaker lines(15);
  Json::Reader reader;
  for (int i = 0; i < 200'000; ++i) {
    const std::string line = lines.Make();
    // The reader may leave one element that it began and could not finish, such as the null behind "[1,".
    ASSERT_LE(ValuesOf(TreeOf(reader, line)), CountLineValues(line, line.size()) + 1)
        << "line " << i << ": " << Literal(line);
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
