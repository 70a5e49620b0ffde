// The agent's logging library: every log goes to standard output.

#include "agent/logging.h"

#include <cstdio>
#include <string_view>

#include "base/text_utilities.h"

namespace {

const char* NameOf(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      break;
  }
  return "error";
}

void PrintPrefix(const char* log_name, LogLevel level) { std::printf("  %s %s: ", log_name, NameOf(level)); }

}  // namespace

// These logs show no source positions.
void Logging_BuildLineTag(LogLineTag* tag, const char*, const char*, std::uint32_t) { *tag = {}; }

void Logging_LogWithTag(void* /*log*/, LogLevel level, const char* format, std::va_list* arguments, LogLineTag) {
  Logging_Log("agent", level, format, arguments);
}

void Logging_Log(const char* log_name, LogLevel level, const char* format, std::va_list* arguments) {
  PrintPrefix(log_name, level);
  std::vprintf(format, *arguments);
  std::putchar('\n');
}

void Logging_LogBuffer(const char* log_name, LogLevel level, const char* bytes, std::size_t count) {
  for (const std::string_view line : Common::SplitNonEmpty({bytes, count}, '\n')) {
    PrintPrefix(log_name, level);
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::putchar('\n');
  }
}
