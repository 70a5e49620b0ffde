/*
 * Checks how units parsed from text rank and when they count as equal, then does the same for
 * chains of errors. The tables hold pairs with the lesser side first, and each pair is tested in
 * both directions. Units go by kind, then by value, then by traits; separate cases pin down where
 * a zero from Compare() and equality of units part.
 */
#include "por/algorithm/order.h"

#include <gtest/gtest.h>

#include "por/algorithm/equality.h"
#include "por/algorithm/error_order.h"
#include "por/units.h"

namespace Por::Util {
namespace {

using namespace Testing;

// Asks in both directions, because a comparison that answered -1 whichever way it is asked would
// pass a one-sided check.
void ExpectBefore(const char* left_text, const char* right_text) {
  SCOPED_TRACE(std::string(left_text) + " < " + right_text);
  const UnitPtr left = Parse(left_text);
  const UnitPtr right = Parse(right_text);
  EXPECT_EQ(Compare(*left, *right), -1);
  EXPECT_EQ(Compare(*right, *left), 1);
  EXPECT_TRUE(Less(*left, *right));
  EXPECT_FALSE(AreUnitsEqual(*left, *right));
  EXPECT_FALSE(AreUnitsEqual(*right, *left));
}

TEST(Order, KindsComeFirst) {
  // Kind outweighs value: the byte text holds 255 and the sbyte text -128, yet byte ranks first.
  // The loops need kEveryKind to list its texts in the order of the kinds.
  for (std::size_t left = 0; left < std::size(kEveryKind); ++left) {
    EXPECT_EQ(Compare(*Parse(kEveryKind[left]), *Parse(kEveryKind[left])), 0);
    for (std::size_t right = left + 1; right < std::size(kEveryKind); ++right) {
      ExpectBefore(kEveryKind[left], kEveryKind[right]);
    }
  }
}

TEST(Order, ThenValuesThenTraits) {
  // Arrays rank by length before content, so [5] precedes [1, 2], while blobs rank byte by byte,
  // so az precedes b. Strings go by UTF-16 code unit: the emoji begins with 0xD83D, below the
  // 0xFF21 of the fullwidth A, though its code point is higher. The last three rows form a ring,
  // so the table is no sorted list.
  const std::pair<const char*, const char*> cases[] = {
      {"boolean(0)", "boolean(1)"},
      {"byte(1)", "byte(255)"},
      {"sbyte(-1)", "sbyte(1)"},
      {"qword(1)", "qword(18446744073709551615)"},
      {"double(-inf)", "double(0.5)"},
      {"blob(ab)", "blob(abc)"},
      {"blob(az)", "blob(b)"},
      {"blob(a)", "blob(\xFF)"},
      {"guid(00000000-FFFF-FFFF-FFFF-FFFFFFFFFFFF)", "guid(00000001-0000-0000-0000-000000000000)"},
      {"guid(00000000-00FF-FFFF-0000-000000000000)", "guid(00000000-0100-0000-0000-000000000000)"},
      {"guid(00000000-0000-0000-0000-0000000000FF)", "guid(00000000-0000-0000-0100-000000000000)"},
      {"'B'", "'a'"},
      {"'é'", "'Ā'"},
      {"'😀'", "'Ａ'"},
      {"error(0)", "error(1)"},
      {"[5]", "[1, 2]"},
      {"[1, 2, 9]", "[1, 3, 0]"},
      {"[1]", "[1<T: nil>]"},
      {"{a: 1}", "{b: 1}"},
      {"{a: 2}", "{a: 1, c: 0}"},
      {"{a: 1, b: 9}", "{a: 2, b: 1}"},
      {"{a: 1, z: 1}", "{b: 1, c: 1}"},
      {"{:1, a: 1}", "{b: 1}"},
      {"{b: 1}", "{:1, c: 1}"},
      {"1<Z: 1>", "2"},
      {"5", "5<A: nil>"},
      {"5<A: 1>", "5<A: 2>"},
      {"5<A: 1>", "5<A: 1<B: nil>>"},
      {"5<A: 1, B: 1>", "5<A: 1, C: 1>"},
      {"5<A: 1, A: 2, A: 9>", "5<A: 1, A: 3>"},
      {"5<A: 9, C: 1>", "5<B: 1>"},
      // The cycle that callers may rely on.
      {"{a: 1, c: 1}", "{b: 1}"},
      {"{b: 1}", "{c: 1}"},
      {"{c: 1}", "{a: 1, c: 1}"},
  };
  for (const auto& [left, right] : cases) ExpectBefore(left, right);
}

TEST(Order, PartsFromEqualityAtNanAndAtTheEmptyName) {
  const UnitPtr nan = Parse("double(nan)");
  // Parse() makes a new unit each time, so two different objects meet here, and Compare() answers
  // 1 in both directions.
  for (const char* const text : {"double(nan)", "double(inf)"}) {
    EXPECT_EQ(Compare(*nan, *Parse(text)), 1);
    EXPECT_EQ(Compare(*Parse(text), *nan), 1);
    EXPECT_FALSE(AreUnitsEqual(*nan, *Parse(text)));
  }
  // One object on both sides counts as equal even when it holds NaN, whereas AreValuesEqual() goes
  // by the number and says no.
  EXPECT_EQ(Compare(*nan, *nan), 0);
  EXPECT_TRUE(AreUnitsEqual(*nan, *nan));
  EXPECT_FALSE(AreValuesEqual(*nan, *nan));

  EXPECT_EQ(Compare(*Parse("double(-0)"), *Parse("double(0)")), 0);
  EXPECT_TRUE(AreUnitsEqual(*Parse("double(-0)"), *Parse("double(0)")));

  EXPECT_EQ(Compare(*Parse("{:1}"), *Parse("{}")), 0);
  EXPECT_FALSE(AreUnitsEqual(*Parse("{:1}"), *Parse("{}")));
}

TEST(Equality, OfValuesSkipsOnlyTheOutermostTraits) {
  EXPECT_TRUE(AreValuesEqual(*Parse("[1]<A: 1>"), *Parse("[1]")));
  EXPECT_FALSE(AreValuesEqual(*Parse("[1<A: 1>]"), *Parse("[1]")));
  // The units' own values, 1 and 2, are not compared, and A: 2 is found although another A comes
  // before it.
  EXPECT_TRUE(TraitsIncluded(*Parse("1<A: 2>"), *Parse("2<A: 1, A: 2, B: 2>")));
  EXPECT_FALSE(TraitsIncluded(*Parse("1<A: 1, B: 2>"), *Parse("1<A: 1>")));
}

// Errors built here share code 1 and have no text or location id, so two of them differ by
// parameters and reason alone.
Common::Error With(std::initializer_list<Common::ErrorParam> params, Common::Error reason = {}) {
  return Common::Error(1, u"", {}, params).WithReason(std::move(reason));
}

TEST(ErrorOrder, GoesByCodesThenByTheDeepestParameters) {
  using Common::Error;
  const std::pair<Error, Error> cases[] = {
      {Error(), Error(1, {})},
      {Error(1, {}), Error(0x80000000, {})},
      {With({{"n", 1}}), With({{"n", 2}}, Error(1, {}))},
      {With({{"n", 1}}, Error(1, {})), With({{"n", 2}}, Error(2, {}))},
      {With({{"n", 1}}, With({{"n", 2}})), With({{"n", 2}}, With({{"n", 1}}))},
      {With({{"n", 5}}), With({{"n", -2}})},
      {With({{"n", 1}}), With({{"n", 1}, {"a", 1}})},
      {With({{"a", 1}}), With({{"ab", 1}})},
      {With({{"a", 1}, {"b", "x"}}), With({{"a", 1}, {"b", "y"}})},
      {With({{"n", 1}}), With({{"n", "narrow"}})},
      {With({{"n", "narrow"}}), With({{"n", u"wide"}})},
      {With({{"n", u"z"}}), With({{"n", u"aa"}})},
      {With({{"n", u"\u0100"}}), With({{"n", u"\u0001"}})},
  };
  int row = 0;
  for (const auto& [left, right] : cases) {
    SCOPED_TRACE(row++);
    EXPECT_EQ(CompareErrors(left, right), -1);
    EXPECT_EQ(CompareErrors(right, left), 1);
    EXPECT_EQ(CompareErrors(right, right), 0);
  }
  // Text and location ids stay out of the order, so errors that differ in nothing else compare as
  // 0.
  EXPECT_EQ(CompareErrors(Error(1, u"one text", {1}), Error(1, u"another", {2})), 0);
}

}  // namespace
}  // namespace Por::Util
