#pragma once

#include <string>
#include <string_view>

#include "agent/core_client.h"

namespace AppBackup::WebCP {

// Posts the events of `events_log`, which has one JSON object to a line, as one report about the guest. `host_name`
// may be empty. Bad lines and the outcome are logged; what the client throws passes through.
void SendZelpReports(const KavecoreClient::Client& client, std::string_view events_log, const std::string& resource_id,
                     const std::string& host_name);

}  // namespace AppBackup::WebCP
