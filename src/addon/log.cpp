#include "addon/log.h"

#include <cstdarg>

#include "base/assertion.h"

namespace {

constexpr Common::ErrorSource kSource{R"(ext\include\logging\log)"};

constexpr std::size_t kMaxPiece = 8192;

void LogPiece(std::string_view piece, LogLevel level) {
  if (!piece.empty()) Logging_LogBuffer(kAddonLogName, level, piece.data(), piece.size());
}

}  // namespace

void LogWithLineTag(LogLevel level, const Common::ErrorLocation& site, const char* format, ...) {
  if (!Common::Verify(format != nullptr, "format", kSource, 251)) return;
  LogLineTag tag{};
  Logging_BuildLineTag(&tag, site.file, site.function, site.line);
  std::va_list arguments;
  va_start(arguments, format);
  Logging_LogWithTag(nullptr, level, format, &arguments, tag);
  va_end(arguments);
}

void LogNamed(LogLevel level, const char* log_name, const char* format, ...) {
  if (!Common::Verify(format != nullptr, "format", kSource, 122)) return;
  std::va_list arguments;
  va_start(arguments, format);
  Logging_Log(log_name, level, format, &arguments);
  va_end(arguments);
}

void LogLongOutput(std::string_view text, LogLevel level) {
  if (text.size() < kMaxPiece) return LogPiece(text, level);

  LogNamed(level, kAddonLogName, "Start of long output");
  while (text.size() > kMaxPiece) {
    const std::size_t line_break = text.rfind('\n', kMaxPiece);
    const bool at_break = line_break != text.npos;
    LogPiece(text.substr(0, at_break ? line_break : kMaxPiece), level);
    text.remove_prefix(at_break ? line_break + 1 : kMaxPiece);
  }
  LogPiece(text, level);
  LogNamed(level, kAddonLogName, "End of long output");
}
