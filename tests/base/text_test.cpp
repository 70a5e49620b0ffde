#include "base/text.h"

#include <random>
#include <tuple>

#include <gmock/gmock.h>
#include <unicode/unistr.h>

#include "base/guid.h"
#include "base/message_format.h"
#include "base/text_utilities.h"
#include "support/assertions.h"
#include "support/sandbox.h"

namespace Common {
namespace {

using namespace std::string_literals;

TEST(Text, DecodesMalformedUtf8) {
  const struct {
    std::string bytes;
    String units;
    bool valid;
  } cases[] = {
      {"\xC0\x80", u"\0"s, false},
      {"\xE0\x81\x81", u"A", false},
      {"\xF0\x80\xA0\x80", u"\u0800", false},
      {"\xED\xA0\x80", {0xD800}, true},
      {"\xF4\x90\x80\x80z", u"\uFFFDz", false},
      {"\x80z", u"\uFFFDz", false},
      {"\xF8\x88\x80", u"\uFFFD\uFFFD\uFFFD", false},
      {"\xE2\x82", u"\uFFFD\uFFFD", false},
      {"\xE2z\xC3\xA9", u"\uFFFDz\u00E9", false},
  };
  for (const auto& [bytes, units, valid] : cases) {
    String out = u"old";
    const ConversionResult result = Utf8ToUtf16(out, bytes.c_str());
    EXPECT_EQ(std::tie(out, result.valid, result.consumed), std::tuple(units, valid, bytes.size())) << bytes;
  }
}

TEST(Text, StopsAtTheCountOrAtANul) {
  String wide;
  EXPECT_EQ(Utf8ToUtf16(wide, "ab\xE2\x82\xAC", 4).consumed, 4u);
  EXPECT_EQ(wide, u"ab\uFFFD\uFFFD");
  EXPECT_EQ(Utf8ToUtf16(wide, "ab\0cd", 5).consumed, 2u);
  std::string narrow;
  EXPECT_EQ(Utf16ToUtf8(narrow, u"a\U0001F600", 2).consumed, 2u);
  EXPECT_EQ(narrow, "a\xED\xA0\xBD");
  EXPECT_EQ(Utf8ToUtf16String(nullptr), u"");
  EXPECT_EQ(Utf16ToUtf8String(nullptr), "");
}

TEST(Text, AgreesWithIcuOnLongWellFormedText) {
  std::mt19937 random(1);
  icu::UnicodeString text;
  constexpr std::pair<int, int> kRanges[] = {{1, 0x7F}, {0x80, 0x7FF}, {0x800, 0xD7FF}, {0x10000, 0x10FFFF}};
  for (int run = 0; run < 20'000; ++run) {
    const auto [first, last] = kRanges[random() % std::size(kRanges)];
    for (auto left = random() % 20; left > 0; --left) text.append(std::uniform_int_distribution(first, last)(random));
  }
  std::string bytes;
  text.toUTF8String(bytes);
  const String units(text.getBuffer(), static_cast<std::size_t>(text.length()));

  String decoded;
  EXPECT_TRUE(Utf8ToUtf16(decoded, bytes.c_str()).valid);
  EXPECT_TRUE(decoded == units);
  EXPECT_TRUE(Utf16ToUtf8String(units) == bytes);
}

TEST(Text, WidensAndNarrowsWithoutDecoding) {
  EXPECT_EQ(NewWideCopy("\xC3\xA9").get(), u"\u00C3\u00A9"s);
  EXPECT_STREQ(NewNarrowCopy(u"\u20AC").get(), "\xAC");
  EXPECT_EQ(NewWideCopy(nullptr), nullptr);
}

TEST(Text, UpperCasesWithTheFullMapping) {
  String text = u"stra\u00DFe \u00E9";
  EXPECT_TRUE(ToUpperW(text));
  EXPECT_EQ(text, u"STRASSE \u00C9");
}

TEST(Text, ReadsOnlyValidEnvironmentValues) {
  const std::pair<const char*, String> cases[] = {{"\xC3\xA9", u"\u00E9"}, {"a\xFF", u""}, {nullptr, u""}};
  for (const auto& [value, expected] : cases) {
    const Testing::ScopedEnv variable("WEBCP_TEST_VALUE", value);
    EXPECT_EQ(GetEnvW(u"WEBCP_TEST_VALUE"), expected);
  }
}

TEST(Text, FormatsHexadecimal) {
  const auto format = [](auto value, unsigned flags) {
    String buffer(12, u'.');
    FormatHexW(buffer.data(), value, flags);
    return buffer;
  };
  EXPECT_EQ(format(std::uint8_t{0x1F}, 0x24), u"0x1F\0......."s);
  EXPECT_EQ(format(std::uint16_t{0x1F}, 0x54), u"0001FH\0....."s);
  EXPECT_EQ(format(std::uint32_t{0xABCDEF}, 0x30), u"0X00ABCDEF..");
}

TEST(Text, ParsesUnsignedNumbers) {
  const std::tuple<String, unsigned, std::optional<std::uint64_t>> cases[] = {
      {u"  42  ", 10, 42}, {u"0x1F", 10, 31}, {u"00X1f", 10, 31},
      {u"1Fh ", 10, 31},   {u"zz", 36, 1295}, {u"18446744073709551615", 10, UINT64_MAX},
      {u"0x1Fh", 10, {}},  {u"1 2", 10, {}},  {u"18446744073709551616", 10, {}},
      {u"12h3", 10, {}},   {u"0x", 10, {}},   {u"x1", 10, {}},
      {u"1x1", 10, {}},    {u"h", 10, {}},    {u"0x10", 16, {}},
      {u"10h", 16, {}},    {u"", 10, {}},     {u"  ", 10, {}},
  };
  for (const auto& [text, base, expected] : cases) {
    std::uint64_t value = 0;
    EXPECT_EQ(ParseUnsignedW(value, text, base) ? std::optional(value) : std::nullopt, expected) << Narrow(text);
  }
}

TEST(Text, MatchesWildcards) {
  const std::tuple<String, String, bool> cases[] = {
      {u"abc", u"a%", true},  {u"abcbc", u"%bc", true}, {u"abc", u"_b_", true},      {u"ab", u"_b_", false},
      {u"ab", u"abc", false}, {u"abc", u"ab", false},   {u"abc", u"", true},         {u"", u"%%", true},
      {u"abc", u"A%", false}, {u"a%c", u"a%", true},    {u"axbxc", u"a%b%d", false},
  };
  for (const auto& [text, pattern, matches] : cases) {
    EXPECT_EQ(WildcardMatchW(text, pattern, u'%', u'_'), matches) << Narrow(text + u" " + pattern);
  }
}

TEST(MessageFormat, FillsPlaceholdersUntilOneHasNoArgument) {
  const std::pair<std::string, std::string> cases[] = {
      {"{1}{0}{01}", "{0}a{0}"},
      {"{0} and {2} and {1}", "a and {2} and {1}"},
      {"{{0}} {x} {} }0{ {0x} {0", "{a} {x} {} }0{ {0x} {0"},
  };
  for (const auto& [message, expected] : cases) {
    EXPECT_EQ(FormatMessageA(message, {"a", "{0}"}), expected);
    EXPECT_EQ(FormatMessageW(Widen(message), {u"a", u"{0}"}), Widen(expected));
  }
  EXPECT_EQ(FormatMessage1W(u"<{0}>", "\xC3\xA9"), u"<\u00E9>");
  EXPECT_EQ(FormatMessage1W(u"<{0}>", nullptr), u"<>");
}

TEST(Guid, PrintsUpperCaseAndParsesEitherCase) {
  constexpr Guid kGuid{0x01234567, 0x89AB, 0xCDEF, {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}};
  EXPECT_EQ(GuidToString(kGuid), "01234567-89AB-CDEF-0123-456789ABCDEF");
  Guid parsed;
  EXPECT_TRUE(ParseGuid(parsed, "01234567-89ab-cdef-0123-456789abcdef and more"));

  const Testing::AssertionLog assertions;
  for (const char* bad : {"{11111111-1111-1111-1111-111111111111}", "11111111-1111-1111-1111-1111111111",
                          static_cast<const char*>(nullptr)}) {
    EXPECT_FALSE(ParseGuid(parsed, bad));
  }
  EXPECT_EQ(parsed, kGuid);
  EXPECT_THAT(assertions.Reports(), testing::ElementsAre(testing::HasSubstr("failed: t, file core/common/guid")));
}

}  // namespace
}  // namespace Common
