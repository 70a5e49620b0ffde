#pragma once

#include <string>
#include <string_view>

// Texts as they stand in text XML. Each function appends UTF-8 to `out`.
namespace Xml {

inline constexpr std::string_view kLineBreak = "\r\n";

// Both load as exactly `text`, whatever units it holds. Other parsers refuse a reference to a unit that is no
// character.
void AppendText(std::string& out, std::u16string_view text);
void AppendQuotedValue(std::string& out, std::u16string_view text);

// A comment has no references, so a character that it cannot hold becomes U+FFFD.
void AppendComment(std::string& out, std::u16string_view text);

}  // namespace Xml
