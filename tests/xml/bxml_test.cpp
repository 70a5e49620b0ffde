#include "xml/bxml.h"

#include <sys/resource.h>

#include <gmock/gmock.h>

#include "support/assertions.h"
#include "xml/binary_reader.h"
#include "xml/documents.h"

namespace Testing {
namespace {

using namespace std::literals;
using testing::ElementsAre;
using testing::HasSubstr;

// Both are <r k="é">x<c r=""/>y<c/></r>, except that version 2 has the narrow text "old" for "y".
constexpr auto kVersion1 =
    "BXML\1\1"
    "\0\1r\1\1\1k\2\u00E9\3\1x"
    "\2\1c\1\0\0\1\0\1y"
    "\2\0\1\0\0"sv;
constexpr auto kVersion2 =
    "BXML\2\0"
    "\1\1r\2\1k\4\u00E9\0\2x"
    "\7\1c\1\0\0\0\0\7old"
    "\7\0\0\0\0\0"sv;

TEST(Bxml, WritesAndReadsVersion1) {
  EXPECT_EQ(Saved(XmlTag("r"), kXmlBinary), "BXML\1\1\0\1r\0\1\0"sv);
  const auto root = Loaded("<r k='\u00E9'>x<c r=''/>y<c/></r>");
  EXPECT_EQ(Saved(*root, kXmlBinary), kVersion1);

  const auto file = MemoryFileWith(std::string(kVersion1) + "rest");
  std::unique_ptr<XmlTag> loaded;
  EXPECT_TRUE(XmlLoad(loaded, *file));
  EXPECT_EQ(Outline(loaded.get()), Outline(root.get()));
  EXPECT_EQ(ReadToEnd(*file), "rest");
}

TEST(Bxml, WritesLongTextsUpToTheirFirstNul) {
  XmlTag root("r");
  root.TextAt(0) = String(0x4000, u'x') + u"\0lost"s;
  const std::string stream = Saved(root, kXmlBinary);
  EXPECT_EQ(stream, "BXML\1\1\0\1r\0\1\x80\x80\1"s + std::string(0x4000, 'x'));
  EXPECT_THAT(Loaded(stream)->Text(), ElementsAre(String(0x4000, u'x')));
}

TEST(Bxml, RefusesToWriteMoreThan255Attributes) {
  XmlTag root("r");
  XmlTag& child = root.appendChild(std::make_unique<XmlTag>("c"));
  for (int i = 0; i < 255; ++i) child.setString("k" + std::to_string(i), u"v");
  EXPECT_EQ(Outline(Loaded(Saved(root, kXmlBinary)).get()), Outline(&root));

  child.setString("more", u"v");
  const auto file = Common::CreateMemoryFile();
  EXPECT_FALSE(BxmlWrite(root, *file));
  EXPECT_EQ(file->TakeLastError().Code(), 0x4000Eu);
  EXPECT_EQ(ContentOf(*file), "");
}

TEST(Bxml, ReadsVersion2) {
  EXPECT_EQ(Outline(Loaded(kVersion2).get()), "(r k[{233}] [x](c r[] [])[](c [])[])");

  struct : xml_reader_interface {
    void NarrowText(const std::string& bytes) override { narrow += bytes; }
    std::string narrow;
  } sink;
  EXPECT_TRUE(BxmlRead(sink, *MemoryFileWith(kVersion2.substr(kBxmlMagic.size()))));
  EXPECT_EQ(sink.narrow, "old");

  auto root = std::make_unique<XmlTag>("old");
  EXPECT_TRUE(XmlLoad(root, *MemoryFileWith("BXML\2\1\0"sv)));
  EXPECT_EQ(root, nullptr);
}

TEST(Bxml, KeepsTheFirstValueOfARepeatedAttribute) {
  EXPECT_EQ(Outline(Loaded("BXML\1\1\0\1r\2\0\1x\0\1y\1\0"sv).get()), "(r r[x] [])");
}

TEST(Bxml, RefusesOtherVersionsAndOversizedNumbers) {
  const auto stream = [](char version, std::string_view index) {
    return "BXML"s + version + '\1' + std::string(index) + "\1r\0\1\0"s;
  };
  EXPECT_NE(Loaded(stream(1, "\xFF\xFF\xFF\xFF\x0F")), nullptr);
  EXPECT_EQ(Loaded(stream(1, "\xFF\xFF\xFF\xFF\x1F")), nullptr);
  EXPECT_EQ(Loaded(stream(1, "\x80\x80\x80\x80\x80\0"sv)), nullptr);
  EXPECT_EQ(Loaded(stream(0, "\1")), nullptr);
  EXPECT_EQ(Loaded(stream(3, "\1")), nullptr);
}

TEST(Bxml, StopsQuietlyWhereAStreamIsCutShort) {
  for (const std::string_view stream : {kVersion1, kVersion2}) {
    for (std::size_t size = kBxmlMagic.size(); size < stream.size(); ++size) {
      const auto file = MemoryFileWith(stream.substr(0, size));
      std::unique_ptr<XmlTag> root;
      EXPECT_FALSE(XmlLoad(root, *file)) << size;
      EXPECT_EQ(file->LastError().Code(), 0x40002u);
    }
  }
}

TEST(Bxml, SpendsNoMemoryOnFalseLengthsAndCounts) {
  const auto peak_kib = [] {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
  };
  const long before = peak_kib();
  for (const auto start : {"BXML\1\1\0"sv, "BXML\1\1\0\1r\0"sv, "BXML\1\1\0\1r\0\1"sv, "BXML\2\1\1\1r\0"sv}) {
    EXPECT_EQ(Loaded(std::string(start) + "\xFF\xFF\xFF\xFF\x03\1x"), nullptr);
  }
  EXPECT_LT(peak_kib() - before, 64 * 1024);
}

TEST(Bxml, ReusesOnlyShortNames) {
  // An element with a child of the same name, given by its index.
  const auto reusing = [](const std::string& counted) { return "BXML\1\1\0"s + counted + "\0\2\0\0\0\1\0\0"s; };
  const std::string longest(256, 'n');
  const std::string stream = reusing("\x80\2" + longest);
  const auto loaded = Loaded(stream);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(Saved(*loaded, kXmlBinary), stream);

  const std::string too_long = longest + 'n';
  EXPECT_EQ(Loaded(reusing("\x81\2" + too_long)), nullptr);
  XmlTag root(too_long);
  for (const std::string& name : {too_long, "c"s, too_long, "c"s}) root.appendChild(std::make_unique<XmlTag>(name));
  EXPECT_EQ(Outline(Loaded(Saved(root, kXmlBinary)).get()), Outline(&root));
}

TEST(Bxml, AssertsOnWhatNoWriterProduces) {
  const AssertionLog log;
  EXPECT_EQ(Loaded("BXML\1\1\0\1r\0\0\0"sv), nullptr);
  EXPECT_EQ(Outline(Loaded("BXML\2\1\1\1r\1\3x\0\0\0"sv).get()), "(r r[x] [])");
  EXPECT_THAT(log.Reports(), ElementsAre(HasSubstr("textCount"), HasSubstr("(textLength & 1) == 0")));
}

TEST(Bxml, DropsEventsOutsideAnElement) {
  const AssertionLog log;
  std::unique_ptr<XmlTag> root;
  binary_reader builder(root);
  builder.Attribute("k", u"v");
  builder.Text(u"x");
  builder.EndTag();
  builder.StartTag("open");
  builder.EndDocument();
  EXPECT_EQ(Outline(root.get()), "(open [])");
  const auto outside = HasSubstr("tagStack.size()");
  EXPECT_THAT(log.Reports(), ElementsAre(outside, outside, outside, HasSubstr("!tagStack.size()")));
}

}  // namespace
}  // namespace Testing
