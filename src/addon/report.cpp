#include "addon/report.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include <json/reader.h>
#include <json/value.h>
#include <json/writer.h>

#include "addon/log.h"

namespace AppBackup::WebCP {
namespace {

constexpr Common::ErrorSource kSource{"enterprise/applications/webcp/common/utils"};

constexpr char kReportPath[] = "/api/hosting-panels/v1/events";

constexpr char kEvents[] = "events";
constexpr char kModule[] = "module";
constexpr char kVendorSystem[] = "vendor_system";

// What a byte of an events line begins, outside strings and comments.
enum class Start : std::uint8_t { Nothing, Scalar, String, Container, Slash };

constexpr std::array<Start, 256> kStarts = [] {
  std::array<Start, 256> starts{};
  for (const char c : std::string_view("+-.0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) {
    starts[static_cast<unsigned char>(c)] = Start::Scalar;
  }
  starts['"'] = Start::String;
  starts['['] = starts['{'] = Start::Container;
  starts['/'] = Start::Slash;
  return starts;
}();

Start StartOf(char c) { return kStarts[static_cast<unsigned char>(c)]; }

// Where the string that begins before `at` ends: behind the first quote that an even number of backslashes precedes.
std::size_t EndOfString(std::string_view line, std::size_t at) {
  for (std::size_t quote; (quote = line.find('"', at)) != line.npos; at = quote + 1) {
    std::size_t backslashes = 0;
    while (quote - backslashes > at && line[quote - backslashes - 1] == '\\') ++backslashes;
    if (backslashes % 2 == 0) return quote + 1;
  }
  return line.size();
}

// Where the comment whose opener, "/*" or "//", stands before `at` ends: a block comment behind the first "*/" after
// its opener, a line comment behind the first line break, CR included, and either at the end of the line otherwise.
std::size_t EndOfComment(std::string_view line, std::size_t at) {
  const bool block = line[at - 1] == '*';
  const std::size_t end = block ? line.find("*/", at) : line.find_first_of("\r\n", at);
  return end == line.npos ? line.size() : end + (block ? 2 : 1);
}

// Builds the body of a report. A line's events are written out as soon as they are parsed, so that only one line at a
// time is held as a tree, which takes many times the memory of its text.
class ReportWriter {
 public:
  // `function` is the caller's signature, for the log.
  ReportWriter(const char* function, Json::Value workload) : function_(function) {
    others_["workload"] = std::move(workload);
    // Members are written in the order of their names, and this one comes first.
    Append(R"({"events":[)");
  }

  void AddLine(std::string_view line) {
    std::optional<Json::Value> value = Parse(line);
    if (!value) return LogBadLine(436, line);
    if (!others_.isMember(kModule) && !TakeOrigin(*value)) {
      LogWithLineTag(LogLevel::Warning, kSource.At(function_, 444),
                     "[WebCP] SendZelpReports missed module or vendor info: %s", std::string(line).c_str());
    }
    if (!TakeEvents(*value)) LogBadLine(456, line);
  }

  std::vector<char> Finish() && {
    Append("],");
    AppendInside(others_);
    Append("}\n");
    return std::move(body_);
  }

 private:
  static bool Has(const Json::Value& value, const char* member) { return value.isObject() && value.isMember(member); }

  std::optional<Json::Value> Parse(std::string_view line) {
    // The tree of a dense line takes about 50 times its text, and the reader slows down as an array grows.
    if (CountLineValues(line, kMaxLineValues) > kMaxLineValues) return std::nullopt;
    try {
      Json::Value value;
      // The report carries no comments, and collecting a run of them takes time that grows with its square.
      if (reader_.parse(line.data(), line.data() + line.size(), value, /*collectComments=*/false)) return value;
    } catch (const Json::Exception&) {
      // This is how the reader refuses a line that is nested too deeply.
    }
    return std::nullopt;
  }

  bool TakeOrigin(Json::Value& value) {
    if (!Has(value, kModule) || !Has(value, kVendorSystem)) return false;
    for (const char* member : {kModule, kVendorSystem}) others_[member] = std::move(value[member]);
    return true;
  }

  bool TakeEvents(const Json::Value& value) {
    if (!Has(value, kEvents)) return false;
    const Json::Value& events = value[kEvents];
    if (!events.isArray()) return events.isNull();
    if (events.empty()) return true;

    if (std::exchange(has_events_, true)) Append(",");
    AppendInside(events);
    return true;
  }

  void LogBadLine(std::uint32_t site, std::string_view line) const {
    LogWithLineTag(LogLevel::Warning, kSource.At(function_, site),
                   "[WebCP] SendZelpReports failed to parse event data: %s", std::string(line).c_str());
  }

  void Append(std::string_view text) { body_.insert(body_.end(), text.begin(), text.end()); }

  // Appends the elements of an array, or the members of an object, without the brackets around them.
  void AppendInside(const Json::Value& container) {
    const std::string text = writer_.write(container);
    Append(std::string_view(text).substr(1, text.find_last_of("]}") - 1));
  }

  const char* function_;
  Json::Reader reader_;
  Json::FastWriter writer_;
  std::vector<char> body_;
  bool has_events_ = false;
  Json::Value others_;  // The members behind "events".
};

}  // namespace

// It counts each string, number, word, '[' and '{' that stands outside strings and comments.
//
// A slash before any other byte is a bad token that takes that byte along. The reader builds nothing behind such a
// token, except where it stands right behind a comment in an object: there the reader steps over it and goes on. So
// until the first comment the count steps over the slash alone, and a line without comments counts its strings and
// tokens only; from then on it steps over the whole token, as the reader does.
std::size_t CountLineValues(std::string_view line, std::size_t limit) {
  std::size_t values = 0;
  bool past_a_comment = false;
  for (std::size_t at = 0; at < line.size() && values <= limit;) {
    switch (StartOf(line[at++])) {
      case Start::Nothing:
        continue;
      case Start::Slash:
        if (at < line.size() && (line[at] == '*' || line[at] == '/')) {
          at = EndOfComment(line, at + 1);
          past_a_comment = true;
        } else if (at < line.size() && past_a_comment) {
          ++at;
        }
        continue;
      case Start::Scalar:
        while (at < line.size() && StartOf(line[at]) == Start::Scalar) ++at;
        break;
      case Start::String:
        at = EndOfString(line, at);
        break;
      case Start::Container:
        break;
    }
    ++values;
  }
  return values;
}

void SendZelpReports(const KavecoreClient::Client& client, std::string_view events_log, const std::string& resource_id,
                     const std::string& host_name) {
  Json::Value workload;
  workload["resource_id"] = resource_id;
  workload["agent_id"] = client.GetAgentId();
  if (!host_name.empty()) workload["hostname"] = host_name;

  ReportWriter report(__PRETTY_FUNCTION__, std::move(workload));
  while (!events_log.empty()) {
    const std::string_view line = events_log.substr(0, events_log.find('\n'));
    events_log.remove_prefix(std::min(line.size() + 1, events_log.size()));
    report.AddLine(line);
  }

  const KavecoreClient::Request request{
      .path = kReportPath, .headers = {{"Content-Type", "application/json"}}, .body = std::move(report).Finish()};
  const KavecoreClient::Response response = client.SendRequest("POST", request, {.settings = {0, 30, 30, 0}}, 0);
  if (response.Succeeded()) {
    LogWithLineTag(LogLevel::Info, kSource.At(__PRETTY_FUNCTION__, 481),
                   "[WebCP] SendZelpReports reports are sent successfully");
  } else {
    LogWithLineTag(LogLevel::Warning, kSource.At(__PRETTY_FUNCTION__, 477),
                   "[WebCP] SendZelpReports failed with status: %ld, body: %s", response.status,
                   std::string(response.body.begin(), response.body.end()).c_str());
  }
}

}  // namespace AppBackup::WebCP
