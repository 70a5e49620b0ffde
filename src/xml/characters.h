#pragma once

// The classes of characters in text XML. Each function takes a byte or a code point; a negative value is in no class.
namespace Xml {

constexpr bool IsWhitespace(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

constexpr bool IsDigit(int c) { return c >= '0' && c <= '9'; }

constexpr bool IsNameStart(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == ':' || c == '_'; }

constexpr bool IsNameCharacter(int c) { return IsNameStart(c) || IsDigit(c) || c == '-' || c == '.'; }

// True when `c` may stand in a document as itself: all but control characters, surrogates, U+FFFE and U+FFFF.
constexpr bool IsCharacter(int c) {
  return (c >= ' ' && c < 0xD800) || IsWhitespace(c) || (c >= 0xE000 && c <= 0xFFFD) || c > 0xFFFF;
}

}  // namespace Xml
