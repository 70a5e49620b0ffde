#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/text.h"
#include "xml/input.h"

namespace Xml {

enum class Token {
  StartTag,       // <name
  EndTag,         // </name
  AttributeName,  // name
  ValueStart,     // =" or ='; the value follows as `Text` tokens, and its closing quote is no token.
  TagClose,       // >
  EmptyEnd,       // />
  Text,           // A word, a reference, a CDATA section or whitespace that counts.
  End,
  Error,
};

// Cuts text XML into tokens. Comments, processing instructions and document type declarations are skipped.
//
// Whitespace in content and in values is collapsed: it is dropped at both ends, and elsewhere a run becomes one blank.
class Lexer {
 public:
  explicit Lexer(Input& input) : input_(input) {}

  // With `preserve`, whitespace in content is kept as it is. Not to be called again after `Token::Error`.
  Token Next(bool preserve);

  // Of the last token that has a name.
  const std::string& Name() const { return name_; }
  // Of the current token, when it is `Token::Text`.
  const String& Text() const { return text_; }

 private:
  enum class Mode { Content, Tag, Value };
  // What whitespace means at this point: nothing, a blank if more follows, or nothing more than the blank already due.
  enum class Blank { Suppress, None, Pending };

  Token NextInContent(bool preserve);
  Token NextInTag();
  Token NextInValue();

  Token ReadMarkup();
  Token ReadName(Token token);
  Token ReadValueStart();
  Token ReadWhitespace();
  Token ReadWord();
  Token ReadCdata();

  // These append to the text. False is an error.
  bool ReadCharacter();
  bool ReadUtf8Sequence(std::uint8_t lead);
  bool ReadReference();
  template <typename Belongs>
  void ReadAsciiWhile(Belongs belongs);

  void SkipWhitespace();
  void CollapseWhitespace();
  // False when a control byte, `forbidden` or the end of the input comes first.
  bool SkipPast(std::string_view terminator, int forbidden = Input::kEnd);
  bool TakeDoctypeStart();

  Input& input_;
  Mode mode_ = Mode::Content;
  Blank blank_ = Blank::Suppress;
  int quote_ = 0;  // Ends the value; 0 outside one.
  std::string name_;
  String text_;
};

}  // namespace Xml
