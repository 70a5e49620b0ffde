#pragma once

#include <atomic>
#include <cstdint>

#include "base/error_location.h"
#include "base/text.h"

namespace Common {

inline constexpr std::uint32_t kPosixErrorCode = 0xFFF1;
inline constexpr std::uint32_t kAllocationFailedCode = 0xFFF2;

// Every record made here answers the narrow parameter "$module" with this.
inline constexpr char kModuleParam[] = "$module";
inline constexpr char kModuleId[] = "webcp_ruvo_host_addon_lxa64_42393";

struct ErrorRecord;

// The behaviour of one kind of record. The agent has kinds of its own, so a record is only ever read through these.
struct ErrorRecordOps {
  void (*Free)(ErrorRecord* record);
  // A copy with one reference and no reason; null when there is no memory.
  ErrorRecord* (*Clone)(const ErrorRecord* record);
  void (*GetText)(const ErrorRecord* record, String& text);
  // 0 or null when the record has no parameter of that name and type.
  std::int64_t (*GetNumberParam)(const ErrorRecord* record, const char* name);
  const char* (*GetNarrowParam)(const ErrorRecord* record, const char* name);
  const char16_t* (*GetWideParam)(const ErrorRecord* record, const char* name);
  // The names, joined by commas.
  const char* (*GetParamNames)(const ErrorRecord* record);
};

// One link of an error chain: the start of a heap block whose rest belongs to its kind. The layout is shared with the
// agent. A record does not change while it is shared, so any number of threads may read it.
struct ErrorRecord {
  // Stands in for a record that could not be allocated. It is never freed.
  static ErrorRecord AllocationFailed;

  // Adds a reference to `record`, which may be null, and returns it.
  static ErrorRecord* Share(ErrorRecord* record) noexcept;
  // Drops a reference to `record`, which may be null, and frees every link that nobody holds any more.
  static void ReleaseChain(ErrorRecord* record) noexcept;

  ErrorLocation Location() const { return {location_id, file, function, line}; }
  String Text() const;
  std::int64_t NumberParam(const char* name) const { return ops->GetNumberParam(this, name); }
  const char* NarrowParam(const char* name) const { return ops->GetNarrowParam(this, name); }
  const char16_t* WideParam(const char* name) const { return ops->GetWideParam(this, name); }
  // Never null.
  const char* ParamNames() const;

  std::atomic<std::int64_t> references;
  std::uint32_t code;   // (module << 16) | number; 0 is no error.
  ErrorRecord* reason;  // Holds one reference.
  const ErrorRecordOps* ops;
  std::uint64_t location_id;
  const char* file;
  const char* function;
  std::uint32_t line;
  std::uint32_t size;  // Of the whole block. A POSIX reason keeps its errno here instead.
};

}  // namespace Common
