#include <utility>

#include <gmock/gmock.h>

#include "support/sandbox.h"
#include "xml/documents.h"

namespace Testing {
namespace {

using namespace std::literals;

XmlTag& Append(XmlTag& parent, std::string_view name, String text) {
  XmlTag& child = parent.appendChild(std::make_unique<XmlTag>(std::string(name)));
  child.TextAt(0) = std::move(text);
  return child;
}

TEST(XmlSave, BeginsAsTheFlagsSay) {
  const XmlTag root("a");
  EXPECT_EQ(Saved(root, 0), "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n<a/>\r\n");
  EXPECT_EQ(Saved(root, 3), "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n<a>\r\n</a>\r\n");
  EXPECT_EQ(Saved(root, 6), "\xEF\xBB\xBF<a/>\r\n");
  EXPECT_EQ(Saved(root, 15), Saved(root, kXmlBinary));
}

TEST(XmlSave, LaysOutElementsAndTexts) {
  const struct {
    const char* document;
    const char* plain;
    const char* indented;
  } cases[] = {
      {"<a>x</a>", "<a>x</a>\r\n", "<a>\r\n\tx\r\n</a>\r\n"},
      {"<a><b a='' _='' Z=''><c>x</c><c/></b></a>", "<a><b Z=\"\" _=\"\" a=\"\"><c>x</c><c/></b></a>\r\n",
       "<a>\r\n\t<b Z=\"\" _=\"\" a=\"\">\r\n\t\t<c>x</c>\r\n\t\t<c />\r\n\t</b>\r\n</a>\r\n"},
      {"<a>x<b/>y</a>", "<a>x<b/>y</a>\r\n", "<a>\r\n\tx\r\n\t<b />\r\n\ty\r\n</a>\r\n"},
      {"<a>x <b/> <b/> y</a>", "<a>x\r\n<b/>\r\n<b/>\r\ny</a>\r\n",
       "<a>\r\n\tx\r\n\t<b />\r\n\t<b />\r\n\ty\r\n</a>\r\n"},
      {"<a>&#32;x<b/>&#32; <b/>&#32;</a>", "<a>&#32;x<b/>&#32;\r\n<b/>&#32;</a>\r\n",
       "<a>\r\n\t&#32;x\r\n\t<b />\r\n\t&#32;\r\n\t<b />\r\n\t&#32;\r\n</a>\r\n"},
  };
  for (const auto& [document, plain, indented] : cases) {
    const auto root = Loaded(document);
    EXPECT_EQ(Saved(*root, kXmlNoDeclaration), plain);
    EXPECT_EQ(Saved(*root, kXmlNoDeclaration | kXmlIndent), indented);
    EXPECT_EQ(Outline(Loaded(plain).get()), Outline(root.get()));
  }
}

TEST(XmlSave, EscapesTextsAndValuesSoThatTheyLoadUnchanged) {
  const struct {
    String text;
    std::string as_text;
    std::string as_value = as_text;
  } cases[] = {
      {u"<&>'\"", "&lt;&amp;>'\"", "&lt;&amp;>'&quot;"},
      {u"  x   y ", "&#32; x &#32; y&#32;"},
      {u"\u00E9\u20AC\U0001F600", "\u00E9\u20AC\U0001F600"},
      {u"\0\t\r\x1F\xDC00\xFFFE\xFFFF\xD800"s, "&#0;&#9;&#13;&#31;&#56320;&#65534;&#65535;&#55296;"},
      {u" <\n\t\U0001F600]", "<![CDATA[ <\r\n\t\U0001F600]]]>", "&#32;&lt;&#10;&#9;\U0001F600]"},
      {u"\n]]>", "&#10;]]&gt;"},
      {u"\r\n", "&#13;&#10;"},
      {u"\n\xD800", "&#10;&#55296;"},
  };
  for (const auto& [text, as_text, as_value] : cases) {
    XmlTag root("a");
    root.setString("k", text);
    root.TextAt(0) = text;
    EXPECT_EQ(Saved(root, kXmlNoDeclaration), "<a k=\"" + as_value + "\">" + as_text + "</a>\r\n");
    for (const unsigned flags : {0u, kXmlIndent}) EXPECT_EQ(Outline(Loaded(Saved(root, flags)).get()), Outline(&root));
  }
}

TEST(XmlSave, WritesCommentsThatEndWhereTheyShould) {
  const std::pair<String, std::string> cases[] = {
      {u"a--b", "a-\u200B-b"},
      {u"---><&\n", "-\u200B-\u200B-><&\r\n"},
      {u"\xD800 \xFFFF\x01", "\uFFFD \uFFFD\uFFFD"},
      {u"", ""},
  };
  for (const auto& [text, written] : cases) {
    XmlTag root("a");
    Append(Append(root, XmlTag::kCommentName, text), "unwritten", u"");
    const std::string document = Saved(root, kXmlNoDeclaration);
    EXPECT_EQ(document, "<a><!-- " + written + " --></a>\r\n");
    EXPECT_EQ(Outline(Loaded(document).get()), "(a [])");
  }
}

TEST(XmlSave, WritesWhatPythonReads) {
  const String texts[] = {u"", u" a  b ", u"<&>'\"", u"\t\r\n", u"one\n <two>]", u"]]>", u"\u00E9\u20AC\U0001F600"};
  XmlTag root("root");
  Append(root, XmlTag::kCommentName, u"--\n-");
  std::string expected;
  for (const String& text : texts) {
    Append(Append(root, "key", u""), "value", text).setString("name", text);
    expected += Repeated(Common::Utf16ToUtf8String(text) + '|', 2);
  }

  const std::string script = R"(
import sys, xml.etree.ElementTree as tree
for value in tree.parse(sys.stdin.buffer).findall("key/value"):
    sys.stdout.buffer.write(f"{value.get('name')}|{value.text or ''}|".encode())
)";
  const TempDir dir;
  for (unsigned flags = 0; flags < kXmlBinary; ++flags) {
    WriteDiskFile(dir / "saved.xml", Saved(root, flags));
    const ShellResult python = Shell("python3 -c " + Quoted(script) + " < " + Quoted(dir / "saved.xml"));
    EXPECT_EQ(python.status, 0);
    EXPECT_EQ(python.output, expected) << flags;
  }
}

}  // namespace
}  // namespace Testing
