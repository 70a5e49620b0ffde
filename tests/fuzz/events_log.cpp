#include <string>

#include <json/reader.h>
#include <json/value.h>

#include "addon/log.h"
#include "addon/report.h"
#include "fuzz/fuzz.h"
#include "support/fake_agent.h"
#include "support/json_tree.h"

void FuzzOne(std::string_view input) {
  LogLongOutput(input, LogLevel::Info);
  const Testing::FakeClient client;
  AppBackup::WebCP::SendZelpReports(client, input, "id", "host");
  Require(client.sent.size() == 1, "one report goes out");

  Json::Value report;
  Require(Json::Reader().parse(client.sent[0].Body(), report), "the report is JSON");
  Require(report["events"].isArray() && report["workload"]["resource_id"] == "id", "the guest cannot forge its name");

  // The reader builds no more values from a line than its count, but for one that it began and could not finish.
  Json::Reader reader;
  for (std::string_view rest = input;;) {
    const std::string_view line = rest.substr(0, rest.find('\n'));
    Require(
        Testing::ValuesOf(Testing::TreeOf(reader, line)) <= AppBackup::WebCP::CountLineValues(line, line.size()) + 1,
        "no line builds more values than its count");
    if (line.size() == rest.size()) break;
    rest.remove_prefix(line.size() + 1);
  }
}
