#pragma once

#include <array>
#include <cstdarg>
#include <cstddef>
#include <cstdint>

// The agent's logging library. The module leaves these four undefined; the process that loads it exports them.

enum class LogLevel : std::int32_t { Debug = 1, Info = 2, Warning = 3, Error = 4 };

// A source position in a form that is the library's own.
struct LogLineTag {
  std::array<std::uint64_t, 3> opaque;
};

#pragma GCC visibility push(default)
extern "C" {

void Logging_BuildLineTag(LogLineTag* tag, const char* file, const char* function, std::uint32_t line);
// A null `log` is the default log.
void Logging_LogWithTag(void* log, LogLevel level, const char* format, std::va_list* arguments, LogLineTag tag);
void Logging_Log(const char* log_name, LogLevel level, const char* format, std::va_list* arguments);
// Writes the bytes as they are.
void Logging_LogBuffer(const char* log_name, LogLevel level, const char* bytes, std::size_t count);
}
#pragma GCC visibility pop
