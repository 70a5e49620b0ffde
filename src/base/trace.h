#pragma once

#include <cstdint>
#include <vector>

#include "base/error.h"

namespace Common {

class TraceListener {
 public:
  virtual ~TraceListener() = default;

  // True to receive the traces below the threshold as well.
  virtual bool WantsAllLevels() const { return false; }
  virtual void OnText(void* context, int level, unsigned facility, unsigned code, const char16_t* text) = 0;
  virtual void OnError(void* context, int level, const Error& error) = 0;
};

// A receiver made of plain functions. Of each pair, the one with a context is preferred; without an error function an
// error arrives as its text.
struct TraceCallback {
  void* context = nullptr;
  void (*text_with_context)(void* context, int level, unsigned facility, unsigned code, const char16_t* text) = nullptr;
  void (*text)(int level, unsigned facility, unsigned code, const char16_t* text) = nullptr;
  void (*error_with_context)(void* context, int level, const Error& error) = nullptr;
  void (*error)(int level, const Error& error) = nullptr;
};

// Who receives traces. They are called on the tracing thread and do not throw.
struct TraceRegistry {
  struct ListenerEntry {
    TraceListener* listener;
    void* context = nullptr;
  };

  std::vector<ListenerEntry> listeners;
  std::vector<TraceCallback> callbacks;
};

// `registry` stays alive and unchanged while any thread may trace to it. Null, as at load, drops every trace.
void SetTraceRegistry(const TraceRegistry* registry) noexcept;

// Traces below `threshold`, which starts at 2, are dropped.
void SetTraceLevel(int threshold) noexcept;

void TraceText(int level, unsigned facility, unsigned code, const char16_t* text) noexcept;
void TraceError(int level, const Error& error) noexcept;

struct TraceCode {
  unsigned facility;
  unsigned code;
};

constexpr TraceCode SplitTraceCode(std::uint32_t error_code) { return {error_code >> 16, error_code & 0xFFFF}; }

}  // namespace Common
