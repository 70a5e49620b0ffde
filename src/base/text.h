#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// Text inside the system is UTF-16; it is converted at the edges.
using String = std::u16string;

namespace Common {

struct ConversionResult {
  bool valid;            // False when something was replaced or was not in its shortest form.
  std::size_t consumed;  // In units of the input.
};

// As a count: no limit other than the terminating NUL.
inline constexpr std::size_t kUntilNul = static_cast<std::size_t>(-1);

// Both conversions replace `out`, stop at `count` units or at a NUL, and take null for the empty text.
// A byte that begins no whole sequence becomes U+FFFD. Lone surrogates pass in both directions.
ConversionResult Utf8ToUtf16(String& out, const char* bytes, std::size_t count = kUntilNul);
ConversionResult Utf16ToUtf8(std::string& out, const char16_t* units, std::size_t count = kUntilNul);

String Utf8ToUtf16String(const char* text);
String Utf8ToUtf16String(std::string_view text);
std::string Utf16ToUtf8String(const char16_t* text);
std::string Utf16ToUtf8String(std::u16string_view text);

// Single code points. A lone surrogate stands for itself.
inline constexpr char32_t kLastCodePoint = 0x10FFFF;
inline constexpr char16_t kReplacementCharacter = 0xFFFD;
void AppendUtf8(std::string& out, char32_t value);
void AppendUtf16(String& out, char32_t value);
// Takes the first one off a `text` that is not empty.
char32_t TakeCodePoint(std::u16string_view& text);

// One unit for each byte, and the low byte of each unit. Nothing is decoded.
String Widen(std::string_view bytes);
std::string Narrow(std::u16string_view units);

// `Widen` and `Narrow` into NUL-terminated arrays. Null gives null.
std::unique_ptr<char16_t[]> NewWideCopy(const char* text);
std::unique_ptr<char[]> NewNarrowCopy(const char16_t* text);

// A byte of a file name that cannot be decoded travels as the unit `kEscapedByteBase + byte`, U+F880 to U+F8FF.
inline constexpr char16_t kEscapedByteBase = 0xF800;

}  // namespace Common
