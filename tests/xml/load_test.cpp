#include <utility>

#include <gmock/gmock.h>

#include "xml/documents.h"

namespace Testing {
namespace {

using namespace std::literals;

using Cases = std::initializer_list<std::pair<std::string_view, std::string_view>>;

void ExpectOutlines(Cases cases) {
  for (const auto& [document, outline] : cases) EXPECT_EQ(Outline(Loaded(document).get()), outline) << document;
}

TEST(XmlLoad, ReadsMarkupAndSkipsWhatIsNoElement) {
  ExpectOutlines({
      {"<_a:B-1.c/>", "(_a:B-1.c [])"},
      {"<a z = '\">'b=\"'\"\r\n></a\t>", "(a b['] z[\">] [])"},
      {"<a>x<b>'y'<c/></b>]]></a>", "(a [x](b ['y'](c [])[])[]]>])"},
      {"\xEF\xBB\xBF<?xml what ever?>\n<!DOCTYPE\ta\nSYSTEM 'a'><!-- a -- \xFF ---> <a/> <!----><?p ? >?>\n", "(a [])"},
      {"<a>x<!-- <b/> -->y <?p?> z</a>", "(a [xy z])"},
      {"<a>x <![CDATA[ <b>&amp;\r\n\t]]]> y</a>", "(a [x  <b>&amp;{10}{9}] y])"},
  });
}

TEST(XmlLoad, DecodesCharactersAndReferences) {
  ExpectOutlines({
      {"<a k='&amp;&lt;&gt;&quot;&apos;'/>", "(a k[&<>\"'] [])"},
      {"<a>&#0;&#0000000000065;&#xe9;&#xD800;&#xFFFF;</a>", "(a [{0}A{233}{55296}{65535}])"},
      {"<a>&#x1F600;&#1114111;</a>", "(a [{55357}{56832}{56319}{57343}])"},
      {"<a>\x7F\u0080\u0800\uD7FF\uE000\uFFFD\U0010FFFF</a>",
       "(a [{127}{128}{2048}{55295}{57344}{65533}{56319}{57343}])"},
  });
}

TEST(XmlLoad, CollapsesWhitespace) {
  ExpectOutlines({
      {"<a>  x \r\n\t y  </a>", "(a [x y])"},
      {"<a k=' x \n y ' e=' '> z</a>", "(a e[] k[x y] [z])"},
      {"<a>x <b/> y <b> </b> z</a>", "(a [x ](b [])[ y ](b [])[ z])"},
      {"<a>\n <b/>\n <b/>\n</a>", "(a [](b [])[ ](b [])[])"},
      {"<a> &#32; &amp; </a>", "(a [  &])"},
      {"<a> <![CDATA[]]> x</a>", "(a [x])"},
  });
}

TEST(XmlLoad, PreservesWhitespaceOnRequest) {
  ExpectOutlines({
      {"<a xml:space='preserve' z=' v '>  x   y  </a>\r\n", "(a xml:space[preserve] z[v] [  x   y  ])"},
      {"<a xml:space='preserve'><b xml:space='default'>\r\n</b></a>",
       "(a xml:space[preserve] [](b xml:space[default] [{13}{10}])[])"},
      {"<a><b xml:space='preserve'/>  x  y </a>", "(a [](b xml:space[preserve] [])[  x y])"},
      {"<a><b xml:space='preserve'/><c> x </c></a>", "(a [](b xml:space[preserve] [])[](c [x])[])"},
      {"<a xml:space='default'> x </a>", "(a xml:space[default] [x])"},
  });
}

TEST(XmlLoad, RefusesBrokenStructure) {
  for (const char* document : {"",
                               " ",
                               "x<a/>",
                               "<a/>x",
                               "<a/><a/>",
                               "<![CDATA[]]><a/>",
                               "</a>",
                               "<a/><!--",
                               "<a></b>",
                               "<a></a k='1'>",
                               "<a></a/>",
                               "<a k/>",
                               "<a k=1/>",
                               "<a ='1'/>",
                               "<a k='1' k='2'/>",
                               "<a k='<'/>",
                               "< a/>",
                               "<1/>",
                               "<\u00E9/>",
                               "<a / >",
                               "<!DOCTYPE a []><a/>",
                               "<!DOCTYPEa><a/>",
                               "<!--><a/>"}) {
    EXPECT_EQ(Loaded(document), nullptr) << document;
  }
}

TEST(XmlLoad, RefusesBrokenCharactersAndReferences) {
  const auto expect_refused = [](std::initializer_list<std::string_view> pieces, Cases places) {
    for (const auto& [before, after] : places) {
      for (const std::string_view piece : pieces) {
        const std::string document = std::string(before).append(piece).append(after);
        EXPECT_EQ(Loaded(document), nullptr) << testing::PrintToString(document);
      }
    }
  };
  const Cases texts = {{"<a>x", "</a>"}, {"<a k='", "'/>"}};
  const Cases cdata = {{"<a><![CDATA[", "]]></a>"}};
  const Cases skipped = {{"<!--", "--><a/>"}, {"<?", "?><a/>"}, {"<!DOCTYPE ", "><a/>"}};

  expect_refused({"&", "&amp", "&nbsp;", "&#;", "&#x;", "&#X41;", "&#4a;", "&#xg;", "&#x110000;", "&#4294967361;"},
                 texts);
  for (const Cases& places : {texts, cdata}) {
    expect_refused({"\x80", "\xC3", "\xC1\xBF", "\xE0\x9F\xBF", "\xED\xA0\x80\xED\xB0\x80", "\xEF\xBF\xBE",
                    "\xEF\xBF\xBF", "\xF0\x8F\xBF\xBF", "\xF4\x90\x80\x80", "\xFF"},
                   places);
  }
  for (const Cases& places : {texts, cdata, skipped}) expect_refused({"\0"sv, "\x0B", "\x1F"}, places);
}

// One of every kind of token.
constexpr std::string_view kSample =
    "<!DOCTYPE a><?p?><a key='v&#x41;'><!-- c -->\U0001F600 &quot;<![CDATA[x\r\n]]><b xml:space='preserve'/>  </a>";

TEST(XmlLoad, RefusesADocumentThatIsCutShort) {
  for (std::size_t size = 0; size < kSample.size(); ++size) EXPECT_EQ(Loaded(kSample.substr(0, size)), nullptr) << size;
}

TEST(XmlLoad, ReadsTokensThatStraddleTwoPieces) {
  constexpr std::size_t kEndOfSecondPiece = 4 + 0x8000;
  for (std::size_t inside = 0; inside <= kSample.size(); ++inside) {
    const std::size_t lines = kEndOfSecondPiece - inside;
    std::unique_ptr<XmlTag> root;
    XmlPosition position;
    ASSERT_TRUE(XmlLoad(root, *MemoryFileWith(std::string(lines, '\n').append(kSample)), &position)) << inside;
    EXPECT_EQ(Outline(root.get()), "(a key[vA] [{55357}{56832} \"x{10}](b xml:space[preserve] [])[  ])");
    EXPECT_EQ(position.line, lines + 2);
    EXPECT_EQ(position.column, kSample.size() - kSample.find('\n'));
  }
}

TEST(XmlLoad, TellsWhereItStoppedAndLeavesWhatItRead) {
  const struct {
    const char* document;
    unsigned line;
    unsigned column;
    const char* outline;
  } cases[] = {
      {"", 1, 1, "none"},
      {"<a>\r\n<b/>\u00E9\x01</a>", 2, 7, "(a [](b [])[{233}])"},
      {"<a\tk='1'\n\t\tk='2'/>", 2, 18, "(a k[1] [])"},
      {"<a>1234\t</b>", 1, 12, "(a [1234])"},
  };
  for (const auto& [document, line, column, outline] : cases) {
    auto root = std::make_unique<XmlTag>("old");
    XmlPosition position{7, 7};
    EXPECT_FALSE(XmlLoad(root, *MemoryFileWith(document), &position));
    EXPECT_EQ(std::pair(position.line, position.column), std::pair(line, column)) << document;
    EXPECT_EQ(Outline(root.get()), outline);
  }
}

}  // namespace
}  // namespace Testing
