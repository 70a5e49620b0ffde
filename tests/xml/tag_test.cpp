#include "xml/tag.h"

#include <gmock/gmock.h>

#include "xml/documents.h"

namespace Testing {
namespace {

TEST(XmlTag, KeepsOneValueForEachAttribute) {
  XmlTag tag("a");
  tag.setString("k", u"old");
  tag.setString("k", u"");
  EXPECT_EQ(tag.getString("k", u"fallback"), u"");
  EXPECT_EQ(tag.getString("K", u"fallback"), u"fallback");
  EXPECT_EQ(Outline(&tag), "(a k[] [])");
}

TEST(XmlTag, InsertsAChildWithAnEmptyText) {
  const char* const outlines[] = {"(a [](new [])[x](b [])[y])", "(a [x](new [])[](b [])[y])",
                                  "(a [x](b [])[y](new [])[])"};
  for (std::size_t position = 0; position < std::size(outlines); ++position) {
    const auto root = Loaded("<a>x<b/>y</a>");
    EXPECT_EQ(root->insertChild(position, std::make_unique<XmlTag>("new")).Parent(), root.get());
    EXPECT_EQ(Outline(root.get()), outlines[position]);
  }
}

TEST(XmlTag, JoinsTheTextsAroundARemovedChild) {
  const struct {
    const char* content;
    std::size_t child;
    const char* outline;
  } cases[] = {
      {"x <b/> y", 0, "(a [x y])"},
      {"x <b/>y", 0, "(a [x y])"},
      {"x<b/> y", 0, "(a [x y])"},
      {"x <b/>", 0, "(a [x])"},
      {"<b/> y", 0, "(a [y])"},
      {"x <b/><c/>", 0, "(a [x ](c [])[])"},
      {"<c/><b/> y", 1, "(a [](c [])[ y])"},
      {"&#32;<b/> y", 0, "(a [ y])"},
  };
  for (const auto& [content, child, outline] : cases) {
    const auto root = Loaded("<a>" + std::string(content) + "</a>");
    const std::unique_ptr<XmlTag> removed = root->removeChild(*root->Children().at(child));
    EXPECT_EQ(Outline(root.get()), outline) << content;
    ASSERT_EQ(Outline(removed.get()), "(b [])");
    EXPECT_EQ(removed->Parent(), nullptr);
    EXPECT_EQ(root->removeChild(*removed), nullptr);
  }
}

}  // namespace
}  // namespace Testing
