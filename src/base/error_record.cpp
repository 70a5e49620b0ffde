#include "base/error_record.h"

namespace Common {

ErrorRecord* ErrorRecord::Share(ErrorRecord* record) noexcept {
  if (record) record->references.fetch_add(1, std::memory_order_relaxed);
  return record;
}

void ErrorRecord::ReleaseChain(ErrorRecord* record) noexcept {
  while (record && record->references.fetch_sub(1, std::memory_order_acq_rel) == 1) {
    ErrorRecord* const next = record->reason;
    record->ops->Free(record);
    record = next;
  }
}

String ErrorRecord::Text() const {
  String text;
  ops->GetText(this, text);
  return text;
}

const char* ErrorRecord::ParamNames() const {
  const char* const names = ops->GetParamNames(this);
  return names ? names : "";
}

}  // namespace Common
