#include "xml/lexer.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <utility>

#include "xml/characters.h"

namespace Xml {
namespace {

constexpr std::pair<std::string_view, char16_t> kEntities[] = {
    {"&amp;", u'&'}, {"&lt;", u'<'}, {"&gt;", u'>'}, {"&quot;", u'"'}, {"&apos;", u'\''},
};

// 16 or more when `byte` is no digit.
int HexDigitValue(int byte) {
  if (IsDigit(byte)) return byte - '0';
  const int lower_case = byte | 0x20;
  return lower_case >= 'a' ? lower_case - 'a' + 10 : 16;
}

}  // namespace

Token Lexer::Next(bool preserve) {
  text_.clear();
  if (mode_ == Mode::Content) return NextInContent(preserve);
  return mode_ == Mode::Tag ? NextInTag() : NextInValue();
}

Token Lexer::NextInContent(bool preserve) {
  for (;;) {
    if (preserve && IsWhitespace(input_.Peek())) return ReadWhitespace();
    CollapseWhitespace();
    if (input_.Peek() == Input::kEnd) return Token::End;
    if (input_.Peek() != '<') return ReadWord();

    if (input_.Take("<!--")) {
      if (!SkipPast("-->")) return Token::Error;
    } else if (input_.Take("<?")) {
      if (!SkipPast("?>")) return Token::Error;
    } else if (TakeDoctypeStart()) {
      if (!SkipPast(">", '[')) return Token::Error;
    } else {
      return ReadMarkup();
    }
  }
}

Token Lexer::NextInTag() {
  SkipWhitespace();
  if (input_.Take("=")) return ReadValueStart();
  if (input_.Take(">")) {
    mode_ = Mode::Content;
    return Token::TagClose;
  }
  if (input_.Take("/>")) {
    mode_ = Mode::Content;
    blank_ = Blank::None;
    return Token::EmptyEnd;
  }
  return ReadName(Token::AttributeName);
}

Token Lexer::NextInValue() {
  CollapseWhitespace();
  if (input_.Peek() != quote_) return ReadWord();
  input_.Skip();
  quote_ = 0;
  mode_ = Mode::Tag;
  blank_ = Blank::Suppress;
  return NextInTag();
}

Token Lexer::ReadMarkup() {
  if (input_.Take("</")) {
    blank_ = Blank::None;
    return ReadName(Token::EndTag);
  }
  if (blank_ == Blank::Pending) {  // It belongs to the text before the markup, which the next call reads.
    blank_ = Blank::None;
    text_ += u' ';
    return Token::Text;
  }
  if (input_.Take("<![CDATA[")) return ReadCdata();
  input_.Skip();
  blank_ = Blank::Suppress;
  return ReadName(Token::StartTag);
}

Token Lexer::ReadName(Token token) {
  if (!IsNameStart(input_.Peek())) return Token::Error;
  name_.clear();
  input_.TakeWhile(IsNameCharacter, [this](std::string_view piece) { name_ += piece; });
  mode_ = Mode::Tag;
  return token;
}

Token Lexer::ReadValueStart() {
  SkipWhitespace();
  quote_ = input_.Peek();
  if (quote_ != '"' && quote_ != '\'') return Token::Error;
  input_.Skip();
  mode_ = Mode::Value;
  blank_ = Blank::Suppress;
  return Token::ValueStart;
}

Token Lexer::ReadWhitespace() {
  ReadAsciiWhile(IsWhitespace);
  blank_ = Blank::None;
  return Token::Text;
}

Token Lexer::ReadWord() {
  if (std::exchange(blank_, Blank::None) == Blank::Pending) text_ += u' ';
  if (input_.Peek() == '&') return ReadReference() ? Token::Text : Token::Error;

  const auto in_word = [this](int byte) { return byte > ' ' && byte != '&' && byte != '<' && byte != quote_; };
  if (!in_word(input_.Peek())) return Token::Error;
  for (;;) {
    ReadAsciiWhile([&](int byte) { return byte < 0x80 && in_word(byte); });
    if (!in_word(input_.Peek())) return Token::Text;
    if (!ReadCharacter()) return Token::Error;
  }
}

Token Lexer::ReadCdata() {
  while (!input_.Take("]]>")) {
    if (!input_.Take("\r") && !ReadCharacter()) return Token::Error;
  }
  if (!text_.empty()) blank_ = Blank::None;
  return Token::Text;
}

bool Lexer::ReadCharacter() {
  const int byte = input_.Peek();
  if (byte >= 0x80) return ReadUtf8Sequence(static_cast<std::uint8_t>(byte));
  if (!IsCharacter(byte)) return false;
  text_ += static_cast<char16_t>(byte);
  input_.Skip();
  return true;
}

bool Lexer::ReadUtf8Sequence(std::uint8_t lead) {
  const auto length = static_cast<std::size_t>(std::countl_one(lead));
  const std::string_view bytes = input_.Ahead(length).substr(0, length);
  String units;
  if (!Common::Utf8ToUtf16(units, bytes.data(), bytes.size()).valid) return false;
  if (units.size() == 1 && !IsCharacter(units.front())) return false;
  text_ += units;
  input_.Skip(length);
  return true;
}

bool Lexer::ReadReference() {
  for (const auto& [entity, character] : kEntities) {
    if (input_.Take(entity)) {
      text_ += character;
      return true;
    }
  }
  if (!input_.Take("&#")) return false;
  const int base = input_.Take("x") ? 16 : 10;
  int c = 0;
  do {
    const int digit = HexDigitValue(input_.Peek());
    c = c * base + digit;
    if (digit >= base || c > int{Common::kLastCodePoint}) return false;
    input_.Skip();
  } while (!input_.Take(";"));
  Common::AppendUtf16(text_, static_cast<char32_t>(c));
  return true;
}

template <typename Belongs>
void Lexer::ReadAsciiWhile(Belongs belongs) {
  input_.TakeWhile(belongs, [this](std::string_view piece) {
    const std::size_t size = text_.size();
    text_.resize(size + piece.size());
    std::ranges::copy(piece, &text_[size]);
  });
}

void Lexer::SkipWhitespace() {
  while (IsWhitespace(input_.Peek())) input_.Skip();
}

void Lexer::CollapseWhitespace() {
  if (blank_ == Blank::None && IsWhitespace(input_.Peek())) blank_ = Blank::Pending;
  SkipWhitespace();
}

bool Lexer::SkipPast(std::string_view terminator, int forbidden) {
  for (; !input_.Take(terminator); input_.Skip()) {
    if (!IsCharacter(input_.Peek()) || input_.Peek() == forbidden) return false;
  }
  return true;
}

bool Lexer::TakeDoctypeStart() {
  constexpr std::string_view kStart = "<!DOCTYPE";
  const std::string_view bytes = input_.Ahead(kStart.size() + 1);
  return bytes.size() > kStart.size() && IsWhitespace(bytes[kStart.size()]) && input_.Take(kStart);
}

}  // namespace Xml
