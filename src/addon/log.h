#pragma once

#include <string_view>

#include "agent/logging.h"
#include "base/error_location.h"

// The sites of the add-on's own errors and log lines.
inline constexpr Common::ErrorSource kAddonSource{"enterprise/applications/webcp/ruvo/host/addon/export"};

// The log that receives what is copied from guests.
inline constexpr char kAddonLogName[] = "webcp_addon";

// Writes to the agent's default log. The function of `site` is its whole signature, `__PRETTY_FUNCTION__`.
[[gnu::format(printf, 3, 4)]] void LogWithLineTag(LogLevel level, const Common::ErrorLocation& site, const char* format,
                                                  ...);

[[gnu::format(printf, 3, 4)]] void LogNamed(LogLevel level, const char* log_name, const char* format, ...);

// Copies `text` to the add-on's log. A long one goes in pieces, cut at line breaks, between a start and an end line.
void LogLongOutput(std::string_view text, LogLevel level);
