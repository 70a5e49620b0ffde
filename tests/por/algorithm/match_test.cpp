/*
 * Drives Match() with a source and a pattern that Parse() builds from short text, where traits in
 * angle brackets on the pattern act as its rules. One table lists, for each pattern, sources that
 * it accepts and sources that it refuses. The other holds patterns that make Match() throw, with
 * the site and text of the error they must produce.
 */
#include "por/algorithm/match.h"

#include <vector>

#include <gtest/gtest.h>

#include "por/failures.h"
#include "por/units.h"

namespace Por {
namespace {

using namespace Testing;

// Under a comparing rule the pattern's own value drops out: 0<Less: 5> accepts 4, although 4 is
// not 0. Beside a plain trait it still counts, so {a: 1}<Is: 'X'> refuses {a: 2}<Is: 'X'>.
// Neighbouring rules must hold together: 0<Greater: 1, Less: 3> takes 2 and refuses 1 and 3.
TEST(Match, TellsTheSourcesThatSatisfyAPattern) {
  const struct {
    const char* pattern;
    // Traits take part in ordering rules: LessEqual: 5 refuses 5<T: 1>, which ranks after a bare
    // 5. In and ValueIn differ the same way, as 2<T: 1> passes ValueIn: [1, 2] but fails In: [1,
    // 2].
    std::vector<const char*> matching, others;
  } cases[] = {
      {"nil", {"nil", "1", "[]", "{a: 1}"}, {}},
      {"3", {"3", "3<T: 1>"}, {"4", "sdword(3)"}},
      {"[nil]", {"[nil]"}, {"[1]"}},
      {"{}", {"{}", "{a: 1}"}, {"[]"}},
      {"{a: 1, b: {c: nil}}", {"{a: 1, b: {c: 2, d: 3}, e: 4}"}, {"{a: 2, b: {c: 2}}", "{a: 1, b: {}}"}},
      {"{a: 1}<Is: 'X'>", {"{a: 1}<Is: 'A', Is: 'X'>"}, {"{a: 1}", "{a: 2}<Is: 'X'>", "{a: 1}<Is: 'Y'>"}},
      {"nil<AnyValue: nil>", {"nil"}, {"1"}},
      {"0<AnyValue: nil>", {"1"}, {"nil"}},
      {"0<EqualValue: 5<T: 1>>", {"5"}, {"0"}},
      {"0<Less: 5>", {"4"}, {"5", "6"}},
      {"0<LessEqual: 5>", {"4", "5"}, {"6", "5<T: 1>"}},
      {"0<Greater: 5>", {"6"}, {"4", "5"}},
      {"0<GreaterEqual: 5>", {"5", "6"}, {"4"}},
      {"0<Less: 'x'>", {}, {"1"}},
      {"0<LessEqual: 'x'>", {}, {"1"}},
      {"0<Greater: nil>", {}, {"1"}},
      {"0<GreaterEqual: nil>", {}, {"1"}},
      {"0<Greater: 1, Less: 3>", {"2"}, {"1", "3"}},
      {"0<Between: {From: 1, To: 5}>", {"1", "5"}, {"0", "6"}},
      {"0<Between: [{first: 'To', second: 5}, {first: 'From', second: 1}]>", {"3"}, {"6"}},
      {"0<In: [1, 2]>", {"2"}, {"3", "2<T: 1>"}},
      {"0<ValueIn: [1, 2]>", {"2<T: 1>"}, {"3"}},
      {"0<In: 1>", {}, {"1"}},
      {"[]<IncludedInArray: 2>", {"[1, 2]"}, {"[]", "[2<T: 1>]"}},
      {"[]<ValueIncludedInArray: 2>", {"[2<T: 1>]"}, {"[1]"}},
      {"[]<HasIntersection: [3, 2]>", {"[1, 2<T: 1>]"}, {"[]", "[1]"}},
      {"''<Like: 'a_c'>", {"'abc'"}, {"'ac'", "'aBC'"}},
      {"''<Like: '%bc'>", {"'abc'", "'abcbc'"}, {"'abcb'"}},
      {"[]<Like: 'h%'>", {"[1, 'hello']<Searchable: nil>"}, {"['hello']", "[1, 'x']<Searchable: nil>"}},
      {"''<DirectRelative: 'ab'>", {"'ab'", "'abc'"}, {"'a'", "'cab'"}},
      {"0<DirectRelative: ''>", {}, {"1"}},
      {"0<Not: 0<Less: 5>>", {"5"}, {"4"}},
      {"0<Or: [1, 0<Greater: 5>]>", {"1", "6"}, {"2"}},
      {"0<Or: [], Or: 'no array'>", {"1"}, {}},
      {"0<PrimaryKey: nil>", {"1<PrimaryKey: nil>"}, {"1<ForeignKey: nil>", "1<PrimaryKey: 1>"}},
      {"0<ForeignKey: nil>", {"1<ForeignKey: nil>"}, {"1<PrimaryKey: nil>", "1<ForeignKey: 1>"}},
      {"0<Source: 1>", {"1<Source: 1>"}, {"1<Source: 2>"}},
      {"0<Source: 1<AnyValue: nil>>", {"1<Source: 2>"}, {"1"}},
      // A rule that is not reached does not throw.
      {"0<Less: 1, Unheard: nil>", {}, {"1", "'x'"}},
  };
  for (const auto& [pattern, matching, others] : cases) {
    for (const char* const source : matching)
      EXPECT_TRUE(Match(*Parse(source), *Parse(pattern))) << source << " ~ " << pattern;
    for (const char* const source : others)
      EXPECT_FALSE(Match(*Parse(source), *Parse(pattern))) << source << " ~ " << pattern;
  }
}

TEST(Match, RefusesMalformedRules) {
  constexpr char kMismatch[] = "POR: Object internal structure mismatch.";
  const struct {
    const char *pattern, *site, *text;
  } cases[] = {
      {"0<Bogus: nil>", "0xFA000E GetPatternByName:312",
       "POR: Name 'Bogus' of the trait is not registered for pattern."},
      {"0<Between: {From: 'a', To: nil}>", "0xFA000E ValidateBetweenPattern:60",
       "POR: Failed to check range inclusion."},
      {"0<Between: {From: 1}>", "0xFA0020 EnsureUnitIsValid:125", "POR: Element 'To' cannot be found."},
      {"0<Like: 1>", "0xFA000E ValidateLikePattern:144", kMismatch},
      {"0<DirectRelative: 1>", "0xFA000E DirectRelativePattern:201", kMismatch},
      {"0<HasIntersection: 1>", "0xFA000E HasIntersectionPattern:264", kMismatch},
      {"[]<HasIntersection: 1>", "0xFA000E HasIntersectionPattern:267", kMismatch},
  };
  for (const auto& row : cases) {
    const UnitPtr pattern = Parse(row.pattern);
    // The pattern serves as its own source, which gives the last row an array to search.
    // HasIntersection thus fails at one site when the source is no array and at another when its
    // operand is none. The lambda runs twice, so a row also shows that the failure repeats.
    const auto match = [&] { Match(*pattern, *pattern); };
    EXPECT_EQ(Failure(match), row.site);
    EXPECT_EQ(TextOf(Thrown(match)), row.text);
  }
  // The site strings above carry no location id, so one is checked here.
  EXPECT_EQ(Thrown([] { Match(*Parse("0"), *Parse("0<Bogus: nil>")); }).Head()->location_id, 0x7579DF73E32DA1FBu);
}

}  // namespace
}  // namespace Por
