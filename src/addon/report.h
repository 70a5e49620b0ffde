#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "agent/core_client.h"

namespace AppBackup::WebCP {

// A line of the events log may hold this many values, names of members included. One with more is a bad line,
// because the tree that it would make takes too much of the agent's memory and time: up to 40 MiB at this count.
inline constexpr std::size_t kMaxLineValues = std::size_t{1} << 18;

// How many values the reader builds at most from `line`, names of members included, counted up to `limit` + 1 and
// without parsing. The count follows the reader through strings and comments, so that it is never below what the
// reader builds, whether the line is JSON or not, but for one element that the reader began and could not finish.
std::size_t CountLineValues(std::string_view line, std::size_t limit);

// Posts the events of `events_log`, which has one JSON object to a line, as one report about the guest. `host_name`
// may be empty. Bad lines and the outcome are logged; what the client throws passes through.
void SendZelpReports(const KavecoreClient::Client& client, std::string_view events_log, const std::string& resource_id,
                     const std::string& host_name);

}  // namespace AppBackup::WebCP
