#include "base/text_utilities.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>
#include <utility>

#include <unicode/unistr.h>

namespace Common {
namespace {

void FormatHex(char16_t* out, std::uint32_t value, int digits, unsigned flags) {
  const bool upper = (flags & kHexUpperMarkers) != 0;
  if (flags & (kHexPrefix | kHexSuffix)) *out++ = u'0';
  if (flags & kHexPrefix) *out++ = upper ? u'X' : u'x';
  for (int digit = digits - 1; digit >= 0; --digit) *out++ = u"0123456789ABCDEF"[value >> 4 * digit & 0xF];
  if (flags & kHexSuffix) *out++ = upper ? u'H' : u'h';
  if (flags & kHexTerminated) *out = 0;
}

std::optional<unsigned> DigitValue(char16_t unit) {
  if (unit >= u'0' && unit <= u'9') return unit - u'0';
  if (unit >= u'A' && unit <= u'Z') return unit - u'A' + 10;
  if (unit >= u'a' && unit <= u'z') return unit - u'a' + 10;
  return std::nullopt;
}

std::u16string_view TrimBlanks(std::u16string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(u' '), text.size()));
  return text.substr(0, text.find_last_not_of(u' ') + 1);
}

// Takes the "h" off "1Fh", or the "0x" off "0x1F". False when `number` has neither.
bool StripHexMarker(std::u16string_view& number) {
  if (number.ends_with(u'h') || number.ends_with(u'H')) {
    number.remove_suffix(1);
    return true;
  }
  const std::size_t zeros = number.find_first_not_of(u'0');
  if (zeros == 0 || zeros == number.npos || (number[zeros] != u'x' && number[zeros] != u'X')) return false;
  number.remove_prefix(zeros + 1);
  return true;
}

}  // namespace

bool ToUpperW(String& text) {
  if (!std::in_range<std::int32_t>(text.size())) return false;
  icu::UnicodeString upper(text.data(), static_cast<std::int32_t>(text.size()));
  if (upper.toUpper().isBogus()) return false;
  text.assign(upper.getBuffer(), static_cast<std::size_t>(upper.length()));
  return true;
}

String GetEnvW(std::u16string_view name) {
  String value;
  return Utf8ToUtf16(value, std::getenv(Utf16ToUtf8String(name).c_str())).valid ? value : String();
}

std::vector<std::string_view> SplitNonEmpty(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    if (end > start) pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

void FormatHexW(char16_t* out, std::uint8_t value, unsigned flags) { FormatHex(out, value, 2, flags); }
void FormatHexW(char16_t* out, std::uint16_t value, unsigned flags) { FormatHex(out, value, 4, flags); }
void FormatHexW(char16_t* out, std::uint32_t value, unsigned flags) { FormatHex(out, value, 8, flags); }

bool ParseUnsignedW(std::uint64_t& value, std::u16string_view text, unsigned base) {
  value = 0;
  std::u16string_view digits = TrimBlanks(text);
  if (base == 10 && StripHexMarker(digits)) base = 16;
  for (const char16_t unit : digits) {
    const std::optional<unsigned> digit = DigitValue(unit);
    if (!digit || *digit >= base || value > (std::numeric_limits<std::uint64_t>::max() - *digit) / base) return false;
    value = value * base + *digit;
  }
  return !digits.empty();
}

bool IsUnsignedW(std::u16string_view text, unsigned base) {
  std::u16string_view digits = TrimBlanks(text);
  if (base == 10 && StripHexMarker(digits)) base = 16;
  const auto is_digit = [&](char16_t unit) { return DigitValue(unit).value_or(base) < base; };
  return !digits.empty() && std::all_of(digits.begin(), digits.end(), is_digit);
}

bool WildcardMatchW(std::u16string_view text, std::u16string_view pattern, char16_t any_run, char16_t any_one) {
  if (pattern.empty()) return true;
  struct Position {
    std::size_t text = 0;
    std::size_t pattern = 0;
  };
  Position at;
  // Only the latest run is ever widened: it can absorb whatever an earlier one could.
  Position behind_run;
  while (at.text < text.size()) {
    const bool pattern_left = at.pattern < pattern.size();
    if (pattern_left && pattern[at.pattern] == any_run) {
      ++at.pattern;
      behind_run = at;
    } else if (pattern_left && (pattern[at.pattern] == any_one || pattern[at.pattern] == text[at.text])) {
      ++at.pattern;
      ++at.text;
    } else if (behind_run.pattern > 0) {
      ++behind_run.text;
      at = behind_run;
    } else {
      return false;
    }
  }
  return pattern.find_first_not_of(any_run, at.pattern) == pattern.npos;
}

}  // namespace Common
