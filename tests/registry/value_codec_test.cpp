/*
 * Tests the codec between registry values and their stored form, a type name and a text, along
 * with the base64 code it builds on. Writing has one exact form, which the first test checks in
 * both directions, whereas reading accepts looser text, as the second test shows. Refused input
 * must yield an error and leave the output alone.
 */
#include "registry/value_codec.h"

#include <numeric>

#include "registry/base64.h"
#include "registry/fixture.h"

namespace Testing {
namespace {

using Common::RegistryTypedBinary;
using Common::RegistryValue;
using Common::Registry::StoredValue;
using Bytes = std::vector<std::uint8_t>;
using Strings = std::vector<String>;

struct Case {
  StoredValue stored;
  RegistryValue value;
};

void ExpectRead(const Case& row) {
  // Starts with a value that no case expects, so a read that leaves it untouched is noticed.
  RegistryValue value = String(u"before");
  EXPECT_FALSE(Deserialize(row.stored, value));
  EXPECT_TRUE(value == row.value) << Common::Utf16ToUtf8String(row.stored.type + u" " + row.stored.text);
}

TEST(ValueCodec, WritesAndReadsEveryType) {
  // Written text is put in quotes, which keeps outer blanks. Lists are joined by line feeds, and
  // typed binary data is eight hex digits, a semicolon and base64: type 1 with byte 0x41 gives
  // "00000001;QQ==".
  const Case cases[] = {
      {{u"TString", u"\"\""}, RegistryValue()},
      {{u"TString", u"\" a\"b \""}, String(u" a\"b ")},
      {{u"TMultiString", u"\"a\n\nb\""}, Strings{u"a", u"", u"b"}},
      {{u"Tdword", u"\"4294967295\""}, std::uint32_t{0xFFFFFFFF}},
      {{u"Tqword", u"\"18446744073709551615\""}, ~std::uint64_t{0}},
      {{u"TBinaryValue", u"\"\""}, Bytes{}},
      {{u"TBinaryValue", u"\"+/8=\""}, Bytes{0xFB, 0xFF}},
      {{u"TTypedBinaryValue", u"\"00000001;QQ==\""}, RegistryTypedBinary{1, {0x41}}},
      {{u"TTypedBinaryValue", u"\"FEDCBA98;\""}, RegistryTypedBinary{0xFEDCBA98, {}}},
  };
  for (const Case& row : cases) {
    const StoredValue stored = Common::Registry::Serialize(row.value);
    EXPECT_EQ(stored.type, row.stored.type);
    EXPECT_EQ(stored.text, row.stored.text);
    ExpectRead(row);
  }
  // Checked in writing only, because empty text reads back as a list of one empty string.
  EXPECT_EQ(Common::Registry::Serialize(Strings{}).text, u"\"\"");
}

TEST(ValueCodec, ReadsWhatPeopleWrite) {
  // Text between quotes wins over what surrounds it, while a lone quote is kept. One final line
  // feed ends the last item, so "a\n" is one string. Numbers are decimal despite a leading zero: "
  // +042" is 42.
  const Case cases[] = {
      {{u"TString", u"abc"}, String(u"abc")},
      {{u"TString", u"\"abc"}, String(u"\"abc")},
      {{u"TString", u"x \"abc\" y"}, String(u"abc")},
      {{u"TMultiString", u""}, Strings{u""}},
      {{u"TMultiString", u"a\n"}, Strings{u"a"}},
      {{u"TMultiString", u"\n\n"}, Strings{u"", u""}},
      {{u"Tdword", u" +042"}, std::uint32_t{42}},
      {{u"TBinaryValue", u"Q Q\t=\r\n= "}, Bytes{0x41}},
      {{u"TTypedBinaryValue", u"000000ff; QQ=="}, RegistryTypedBinary{255, {0x41}}},
  };
  for (const Case& row : cases) ExpectRead(row);
}

TEST(ValueCodec, RefusesWhatDoesNotDecode) {
  // 4294967296 and 18446744073709551616 are one above their types' maximum. U+0142 has the low
  // byte of 'B', so cutting characters to bytes would wrongly accept it. A type number needs
  // exactly eight digits.
  const std::pair<String, Strings> cases[] = {
      {u"Tdword", {u"", u"42 ", u"4294967296", u"0x10"}},
      {u"Tqword", {u"18446744073709551616"}},
      {u"TBinaryValue", {u"QQ", u"QQ=", u"QQ==x", u"QQ==QQ==", u"Q===", u"QUFB=", u"====", u"QU-B", u"QUF\u0142"}},
      {u"TTypedBinaryValue", {u";QQ==", u"1;QQ==", u"000000001;QQ==", u"0000000G;", u"00000001", u"00000001;Q"}},
  };
  const RegistryValue before = std::uint32_t{7};
  RegistryValue value = before;
  for (const auto& [type, texts] : cases) {
    for (const String& text : texts) {
      EXPECT_EQ(Site(Deserialize(StoredValue{type, text}, value)), "0xBE0062 Deserialize:1043") << Common::Narrow(text);
    }
  }
  // Type names, unlike key names, depend on case.
  for (const char16_t* type : {u"", u"tstring"}) {
    EXPECT_EQ(Site(Deserialize(StoredValue{type, u"1"}, value)), "0xBE0063 Deserialize:1042");
  }
  EXPECT_TRUE(value == before);
}

TEST(Base64, AgreesWithTheSystemsTool) {
  const TempDir temp;
  // The sizes leave 0, 1 and 2 bytes over after groups of three, which covers each form of
  // padding.
  for (const std::size_t size : {255u, 256u, 257u}) {
    Bytes bytes(size);
    std::iota(bytes.begin(), bytes.end(), 0);
    WriteDiskFile(temp / "bytes", std::string(bytes.begin(), bytes.end()));
    // The option -w0 keeps the tool from breaking its output into lines.
    const String text = Common::Widen(Shell("base64 -w0 " + Quoted(temp / "bytes")).output);
    EXPECT_EQ(Common::Registry::EncodeBase64(bytes), text);
    EXPECT_EQ(Common::Registry::DecodeBase64(text), bytes);
  }
}

}  // namespace
}  // namespace Testing
