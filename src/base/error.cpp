#include "base/error.h"

#include "base/catalog.h"
#include "base/message_format.h"

namespace Common {
namespace {

constexpr ErrorSource kSource{"core/common/error"};

ErrorRecord* OrAllocationFailed(ErrorRecord* record) {
  return record ? record : ErrorRecord::Share(&ErrorRecord::AllocationFailed);
}

}  // namespace

Error::Error(std::uint32_t code, const ErrorLocation& location) noexcept {
  if (code != 0) head_ = OrAllocationFailed(ErrorKinds::NewPlain(code, location));
}

Error::Error(std::uint32_t code, const char* message, const ErrorLocation& location) noexcept {
  if (code != 0) head_ = OrAllocationFailed(ErrorKinds::NewWithMessage(code, message, location));
}

Error::Error(std::uint32_t code, const char16_t* message, const ErrorLocation& location,
             std::initializer_list<ErrorParam> params) noexcept {
  if (code == 0) return;
  head_ = OrAllocationFailed(
      std::empty(params) ? ErrorKinds::NewWithMessage(code, message, location)
                         : ErrorKinds::NewWithParams(code, message, location, params, ErrorKinds::Origin::ThisModule));
}

Error::Error(const ErrorType& type, const ErrorLocation& location, std::initializer_list<ErrorParam> params) noexcept
    : Error(type.code, LookupMessage(type.message), location, params) {}

Error::Error(const ErrorLocation& location, std::uint32_t code, const String& message, const char* argument)
    : Error(code, FormatMessage1W(message, argument).c_str(), location) {}

Error Error::Adopt(ErrorRecord* head) noexcept {
  Error error;
  error.head_ = OrAllocationFailed(head);
  return error;
}

bool Error::HasInChain(std::uint32_t code) const noexcept {
  for (const ErrorRecord* record = head_; record; record = record->reason) {
    if (record->code == code) return true;
  }
  return false;
}

Error& Error::SetReason(Error reason) noexcept {
  if (!head_) return *this = std::move(reason);
  if (head_->references.load(std::memory_order_acquire) != 1) {
    ErrorRecord* const clone = head_->ops->Clone(head_);
    if (!clone) return *this;
    ErrorRecord::ReleaseChain(std::exchange(head_, clone));
  }
  std::swap(head_->reason, reason.head_);
  return *this;
}

void Error::DummyVirtualMethod() {}

void AddPosixError(Error& error, int error_number) noexcept {
  error.SetReason(Error::Adopt(ErrorKinds::NewPosixReason(error_number, kSource.At("AddPosixError", 307))));
}

std::string GetRootCauseMessage(const Error& error) {
  const ErrorRecord* record = error.Head();
  if (!record) return {};
  while (record->reason && record->reason->code != 0) record = record->reason;
  return Utf16ToUtf8String(record->Text());
}

}  // namespace Common
