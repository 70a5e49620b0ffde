#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

#include "base/error_record.h"

namespace Common {

// A named value that an error carries. The name holds no comma. The record copies both.
struct ErrorParam {
  std::string_view name;
  std::variant<std::int64_t, std::string_view, std::u16string_view> value;
};

// The kinds of record that this module makes; `Error` is the way to use them.
// Each function returns a record with one reference, or null when there is no memory.
namespace ErrorKinds {

ErrorRecord* NewPlain(std::uint32_t code, const ErrorLocation& location) noexcept;
ErrorRecord* NewPosixReason(int error_number, const ErrorLocation& location) noexcept;

// `message` may be null. It is copied unless it lies in the active catalog.
ErrorRecord* NewWithMessage(std::uint32_t code, const char* message, const ErrorLocation& location) noexcept;
ErrorRecord* NewWithMessage(std::uint32_t code, const char16_t* message, const ErrorLocation& location) noexcept;

// Whose record it is: one that is made here gets "$module" behind its parameters, one that is read back does not.
enum class Origin { ThisModule, ReadBack };

ErrorRecord* NewWithParams(std::uint32_t code, const char16_t* message, const ErrorLocation& location,
                           std::span<const ErrorParam> params, Origin origin) noexcept;

}  // namespace ErrorKinds
}  // namespace Common
