#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/text.h"

namespace Common {

// Full case mapping for the default locale; the length may change. On failure `text` stays as it was.
bool ToUpperW(String& text);

// Empty when the variable is unset or its value is not valid UTF-8.
String GetEnvW(std::u16string_view name);

// The non-empty pieces of `text` between the separators. They point into `text`.
std::vector<std::string_view> SplitNonEmpty(std::string_view text, char separator);

// Flags of `FormatHexW`.
inline constexpr unsigned kHexTerminated = 0x04;    // A NUL at the end.
inline constexpr unsigned kHexUpperMarkers = 0x10;  // "X" and "H" for "x" and "h".
inline constexpr unsigned kHexPrefix = 0x20;        // 0x1F
inline constexpr unsigned kHexSuffix = 0x40;        // 01Fh

// Writes two upper-case digits for each byte of `value`. `out` has room for those and four more units.
void FormatHexW(char16_t* out, std::uint8_t value, unsigned flags);
void FormatHexW(char16_t* out, std::uint16_t value, unsigned flags);
void FormatHexW(char16_t* out, std::uint32_t value, unsigned flags);

// True when all of `text`, blanks around it aside, is one number that fits. In base 10, "0x1F" and "1Fh" are
// hexadecimal. On failure `value` holds what had been read so far.
bool ParseUnsignedW(std::uint64_t& value, std::u16string_view text, unsigned base);
// True when `text` is written as such a number, whether or not it fits.
bool IsUnsignedW(std::u16string_view text, unsigned base);

// True when `pattern` matches all of `text`, where `any_run` stands for any units and `any_one` for exactly one.
// The empty pattern matches every text.
bool WildcardMatchW(std::u16string_view text, std::u16string_view pattern, char16_t any_run, char16_t any_one);

}  // namespace Common
