#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "base/error_kinds.h"
#include "base/error_location.h"
#include "base/error_record.h"
#include "base/messages.h"
#include "base/text.h"

namespace Common {

// A code and the catalog message that goes with it. Each component names its own.
struct ErrorType {
  std::uint32_t code;
  Message message;
};

// The one error value of the system: a handle on a shared chain of records (the error, its reason, the reason's
// reason), returned, stored and thrown by value. An empty handle is success, and so is any error made with code 0.
//
// Without memory for its record an error reads as `kAllocationFailedCode`. Handles that share records may be used on
// different threads. The layout, a table pointer and the head, is shared with the agent.
class [[nodiscard]] Error {
 public:
  constexpr Error() noexcept = default;
  Error(std::uint32_t code, const ErrorLocation& location) noexcept;
  // Each byte of `message` is one unit of the text.
  Error(std::uint32_t code, const char* message, const ErrorLocation& location) noexcept;
  Error(std::uint32_t code, const char16_t* message, const ErrorLocation& location,
        std::initializer_list<ErrorParam> params = {}) noexcept;
  Error(const ErrorType& type, const ErrorLocation& location, std::initializer_list<ErrorParam> params = {}) noexcept;
  // The text is `message` with the UTF-8 `argument` for "{0}".
  Error(const ErrorLocation& location, std::uint32_t code, const String& message, const char* argument);

  // Takes over one reference to `head`. Null stands for a record that could not be allocated.
  static Error Adopt(ErrorRecord* head) noexcept;

  Error(const Error& other) noexcept : head_(ErrorRecord::Share(other.head_)) {}
  Error(Error&& other) noexcept : head_(std::exchange(other.head_, nullptr)) {}
  Error& operator=(Error other) noexcept {
    std::swap(head_, other.head_);
    return *this;
  }
  ~Error() { ErrorRecord::ReleaseChain(head_); }

  // True for a failure.
  explicit operator bool() const noexcept { return Code() != 0; }
  std::uint32_t Code() const noexcept { return head_ ? head_->code : 0; }
  // Null for an empty handle.
  const ErrorRecord* Head() const noexcept { return head_; }
  // True when the error or any of its reasons has `code`.
  bool HasInChain(std::uint32_t code) const noexcept;

  // Makes `reason` the reason of this error, in place of the ones it had; an empty error becomes `reason`. Other
  // holders of the chain keep what they had. Without memory for that, nothing changes.
  Error& SetReason(Error reason) noexcept;
  Error WithReason(Error reason) && noexcept { return std::move(SetReason(std::move(reason))); }

 private:
  // Gives the class the identity by which the agent catches it.
  virtual void DummyVirtualMethod();

  ErrorRecord* head_ = nullptr;
};

// Makes the system's error `error_number` the reason of `error`.
void AddPosixError(Error& error, int error_number) noexcept;

// The text, in UTF-8, of the deepest reason that is reached through failures.
std::string GetRootCauseMessage(const Error& error);

}  // namespace Common
