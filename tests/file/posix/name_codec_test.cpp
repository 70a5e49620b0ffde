#include "file/posix/name_codec.h"

#include <random>

#include <gtest/gtest.h>

namespace {

TEST(NameCodec, ConvertsBothWays) {
  const std::pair<std::string, String> kCases[] = {
      {"", u""},
      {"abc", u"abc"},
      {"é/Ж😀", u"é/Ж😀"},
      {"\x80", u"\uF880"},
      {"f\xFFo", u"f\uF8FFo"},
      {"é\xE2\x82", u"é\uF8E2\uF882"},          // Cut short.
      {"\xC0\xAF", u"\uF8C0\uF8AF"},            // A slash in a form that is too long.
      {"\xED\xA0\x80", u"\uF8ED\uF8A0\uF880"},  // A surrogate.
      {"\uF880", u"\uF8EF\uF8A2\uF880"},        // The first of the escapes themselves,
      {"\uF8FF", u"\uF8EF\uF8A3\uF8BF"},        // the last,
      {"\uF87F\uF900", u"\uF87F\uF900"},        // and their neighbours.
      {"\uFEFF\uFFFD\uFFFF", u"\uFEFF\uFFFD\uFFFF"},
  };
  for (const auto& [native, unicode] : kCases) {
    EXPECT_EQ(FileNameToUnicode(native), unicode) << native;
    EXPECT_EQ(FileNameToNative(unicode), native);
  }
}

TEST(NameCodec, RefusesALoneSurrogateAnywhere) {
  for (const String name : {u"\xD800", u"a\xDC00z", u"\uF880\xD800\uF880"}) EXPECT_EQ(FileNameToNative(name), "");
}

TEST(NameCodec, EveryNativeNameMakesTheRoundTrip) {
  constexpr std::string_view kBytes = "a\x80\x8F\x90\x9F\xA0\xA2\xA3\xBF\xC0\xC2\xE0\xED\xEF\xF0\xF4\xF5\xFF";
  std::minstd_rand random;
  for (int round = 0; round < 20'000; ++round) {
    std::string native(random() % 8, '\0');
    for (char& byte : native) byte = kBytes[random() % kBytes.size()];
    ASSERT_EQ(FileNameToNative(FileNameToUnicode(native)), native);
  }
}

}  // namespace
