#include "xml/parser.h"

#include <string>
#include <string_view>
#include <utility>

#include "xml/lexer.h"

namespace Xml {
namespace {

using namespace std::literals;

class Parser {
 public:
  explicit Parser(Input& input) : lexer_(input) {}

  bool ParseDocument(std::unique_ptr<XmlTag>& root) {
    if (Advance() != Token::StartTag) return false;
    root = std::make_unique<XmlTag>(lexer_.Name());
    if (!XmlParseElement(*root, 1)) return false;
    preserve_ = false;
    return Advance() == Token::End;
  }

 private:
  Token Advance() { return token_ = lexer_.Next(preserve_); }

  // Starts on the element's first token and ends on its last.
  bool XmlParseElement(XmlTag& tag, unsigned depth) {
    Advance();
    while (token_ == Token::AttributeName) {
      if (!ParseAttribute(tag)) return false;
    }
    if (token_ == Token::EmptyEnd) return true;
    return token_ == Token::TagClose && ParseContent(tag, depth) && lexer_.Name() == tag.Name() &&
           Advance() == Token::TagClose;
  }

  // Starts on the name and ends behind the value.
  bool ParseAttribute(XmlTag& tag) {
    const std::string name = lexer_.Name();
    if (tag.Attributes().contains(name) || Advance() != Token::ValueStart) return false;
    Advance();
    String value = ParseText();
    if (name == "xml:space"sv && value == u"preserve") preserve_ = true;
    tag.setString(name, std::move(value));
    return true;
  }

  // Starts before the content and ends on the end tag.
  bool ParseContent(XmlTag& tag, unsigned depth) {
    const bool preserve = preserve_;
    for (;;) {
      // Restored one token late: whitespace right behind a preserving child is kept as well.
      Advance();
      preserve_ = preserve;
      tag.TextAt(tag.Children().size()) = ParseText();
      if (token_ != Token::StartTag) return token_ == Token::EndTag;
      if (depth == kXmlMaxDepth) return false;
      if (!XmlParseElement(tag.appendChild(std::make_unique<XmlTag>(lexer_.Name())), depth + 1)) return false;
    }
  }

  // Joins the text tokens from the current one on.
  String ParseText() {
    for (joined_.clear(); token_ == Token::Text; Advance()) joined_ += lexer_.Text();
    return joined_;
  }

  Lexer lexer_;
  Token token_ = Token::Error;
  bool preserve_ = false;
  String joined_;  // Reused, so that each text of the tree is allocated once, at its size.
};

}  // namespace

bool ParseDocument(Input& input, std::unique_ptr<XmlTag>& root) { return Parser(input).ParseDocument(root); }

}  // namespace Xml
