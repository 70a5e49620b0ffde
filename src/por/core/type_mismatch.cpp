#include "por/core/type_mismatch.h"

#include <string>

#include "base/backtrace.h"
#include "base/trace.h"
#include "por/core/errors.h"

namespace Por::Util::Detail {
namespace {

constexpr Common::ErrorSource kSource{"enterprise/common/por/types_mismatch"};

constexpr int kTraceLevel = 2;
constexpr std::uint32_t kMaxFrames = 32;

void Trace(const std::string& line) { Common::TraceText(kTraceLevel, 0, 0, Common::Utf8ToUtf16String(line).c_str()); }

}  // namespace

void LogCallStack(const char* function) {
  Trace("Stack logging from '" + std::string(function) + "'");
  constexpr auto sink = [](std::size_t index, const char* frame, void*) { return LogStackFrame(index, frame); };
  Common::FormatBacktrace({kMaxFrames, sink, nullptr});
}

bool LogStackFrame(std::size_t index, const char* frame) {
  Trace("Stack frame " + std::to_string(index) + ": '" + frame + "'");
  return true;
}

Common::Error MakeTypeMismatchError(ValueKind expected, ValueKind actual) {
  LogCallStack("Por::Util::Detail::MakeTypeMismatchError");
  return MakeError(Errors::TypeMismatch, kSource.At("MakeTypeMismatchError", 62),
                   {GetValueKindName(expected), GetValueKindName(actual)});
}

Common::Error MakePropertyTypeMismatchError(const Title& name, ValueKind expected, ValueKind actual) {
  LogCallStack("Por::Util::Detail::MakePropertyTypeMismatchError");
  return MakeError(Errors::PropertyTypeMismatch, kSource.At("MakePropertyTypeMismatchError", 69),
                   {Common::Utf8ToUtf16String(name.Text()), GetValueKindName(expected), GetValueKindName(actual)});
}

void ThrowTypeMismatchError(ValueKind expected, ValueKind actual) {
  throw ModuleError(MakeTypeMismatchError(expected, actual));
}

}  // namespace Por::Util::Detail
