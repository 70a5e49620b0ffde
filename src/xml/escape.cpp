#include "xml/escape.h"

#include <cstddef>

#include "base/text.h"
#include "xml/characters.h"

namespace Xml {
namespace {

constexpr int kZeroWidthSpace = 0x200B;

int TakeCodePoint(std::u16string_view& text) { return static_cast<int>(Common::TakeCodePoint(text)); }

void AppendLiteral(std::string& out, int c) {
  if (c == '\n') {
    out += kLineBreak;
  } else {
    Common::AppendUtf8(out, static_cast<char32_t>(c));
  }
}

void AppendEscaped(std::string& out, std::u16string_view text, bool in_value) {
  const std::size_t start = out.size();
  while (!text.empty()) {
    const int c = TakeCodePoint(text);
    // Loading drops a blank at either end and behind another one.
    const bool blank_survives = c == ' ' && out.size() > start && out.back() != ' ' && !text.empty();
    if (!IsCharacter(c) || (IsWhitespace(c) && !blank_survives)) {
      out += "&#" + std::to_string(c) + ';';
    } else if (c == '<') {
      out += "&lt;";
    } else if (c == '>' && out.ends_with("]]")) {
      out += "&gt;";
    } else if (c == '&') {
      out += "&amp;";
    } else if (c == '"' && in_value) {
      out += "&quot;";
    } else {
      AppendLiteral(out, c);
    }
  }
}

bool SuitsCdata(std::u16string_view text) {
  if (text.find(u'\n') == text.npos || text.find(u"]]>") != text.npos) return false;
  while (!text.empty()) {
    const int c = TakeCodePoint(text);
    if (!IsCharacter(c) || c == '\r') return false;
  }
  return true;
}

}  // namespace

void AppendText(std::string& out, std::u16string_view text) {
  if (!SuitsCdata(text)) return AppendEscaped(out, text, /*in_value=*/false);
  out += "<![CDATA[";
  while (!text.empty()) AppendLiteral(out, TakeCodePoint(text));
  out += "]]>";
}

void AppendQuotedValue(std::string& out, std::u16string_view text) {
  out += '"';
  AppendEscaped(out, text, /*in_value=*/true);
  out += '"';
}

void AppendComment(std::string& out, std::u16string_view text) {
  out += "<!-- ";
  while (!text.empty()) {
    const int c = TakeCodePoint(text);
    if (c == '-' && out.back() == '-') AppendLiteral(out, kZeroWidthSpace);
    AppendLiteral(out, IsCharacter(c) ? c : Common::kReplacementCharacter);
  }
  out += " -->";
}

}  // namespace Xml
