#include <string>

#include <json/reader.h>
#include <json/value.h>

#include "addon/log.h"
#include "addon/report.h"
#include "fuzz/fuzz.h"
#include "support/fake_agent.h"

void FuzzOne(std::string_view input) {
  LogLongOutput(input, LogLevel::Info);
  const Testing::FakeClient client;
  AppBackup::WebCP::SendZelpReports(client, input, "id", "host");
  Require(client.sent.size() == 1, "one report goes out");

  Json::Value report;
  Require(Json::Reader().parse(client.sent[0].Body(), report), "the report is JSON");
  Require(report["events"].isArray() && report["workload"]["resource_id"] == "id", "the guest cannot forge its name");
}
