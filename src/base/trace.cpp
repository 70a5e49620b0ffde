#include "base/trace.h"

#include <atomic>
#include <new>

namespace Common {
namespace {

constinit std::atomic<const TraceRegistry*> trace_registry = nullptr;
constinit std::atomic<int> trace_threshold = 2;

template <typename ToListener, typename ToCallback>
void Dispatch(int level, ToListener to_listener, ToCallback to_callback) {
  const TraceRegistry* const registry = trace_registry;
  if (!registry) return;
  const bool passes = level >= trace_threshold;
  for (const auto& [listener, context] : registry->listeners) {
    if (passes || listener->WantsAllLevels()) to_listener(*listener, context);
  }
  if (!passes) return;
  for (const TraceCallback& callback : registry->callbacks) to_callback(callback);
}

void SendText(const TraceCallback& callback, int level, TraceCode code, const char16_t* text) {
  if (callback.text_with_context) {
    callback.text_with_context(callback.context, level, code.facility, code.code, text);
  } else if (callback.text) {
    callback.text(level, code.facility, code.code, text);
  }
}

void SendError(const TraceCallback& callback, int level, const Error& error) {
  if (callback.error_with_context) return callback.error_with_context(callback.context, level, error);
  if (callback.error) return callback.error(level, error);
  try {
    SendText(callback, level, SplitTraceCode(error.Code()), error.Head() ? error.Head()->Text().c_str() : u"");
  } catch (const std::bad_alloc&) {
    SendText(callback, level, SplitTraceCode(error.Code()), u"");
  }
}

}  // namespace

void SetTraceRegistry(const TraceRegistry* registry) noexcept { trace_registry = registry; }

void SetTraceLevel(int threshold) noexcept { trace_threshold = threshold; }

void TraceText(int level, unsigned facility, unsigned code, const char16_t* text) noexcept {
  Dispatch(
      level, [&](TraceListener& listener, void* context) { listener.OnText(context, level, facility, code, text); },
      [&](const TraceCallback& callback) {
        SendText(callback, level, TraceCode{facility, code}, text);
      });
}

void TraceError(int level, const Error& error) noexcept {
  Dispatch(
      level, [&](TraceListener& listener, void* context) { listener.OnError(context, level, error); },
      [&](const TraceCallback& callback) { SendError(callback, level, error); });
}

}  // namespace Common
