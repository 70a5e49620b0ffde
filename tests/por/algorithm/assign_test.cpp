/*
 * Tests assignment between unit trees that are written, and compared, in a short text notation.
 * The tables cover what an assignment merges and what it replaces, the error it reports while
 * leaving the target as it was, and the case where source and target lie in the same tree.
 */
#include "por/algorithm/assign.h"

#include <utility>

#include <gtest/gtest.h>

#include "por/algorithm/path.h"
#include "por/failures.h"
#include "por/units.h"

namespace Por::Util {
namespace {

using namespace Testing;

TEST(Assign, WritesValuesAndKeepsWhatOnlyTheTargetHas) {
  // Properties are merged by name, so assigning {a: {x: 9}} keeps y and c, while a list is
  // replaced as a whole. A nil source leaves the target as it is, and traits that the source lacks
  // stay.
  const struct {
    const char *target, *source, *result;
  } cases[] = {
      {"nil<A: 1>", "nil", "nil<A: 1>"},
      {"3<A: 1, B: 2>", "7<B: 2>", "7<A: 1, B: 2>"},
      {"{b: blob(a), e: error(1), s: 'x'}", "{b: blob(bc), e: error(2), s: ''}", "{b: blob(bc), e: error(2), s: ''}"},
      {"{a: {x: 1<T: nil>, y: 2}, c: 3}", "{a: {x: 9}}", "{a: {x: 9<T: nil>, y: 2}, c: 3}"},
      {"[{a: 1}, 2, 3]<A: 1>", "[{b: 2}<T: 1>, 'x']", "[{b: 2}<T: 1>, 'x']<A: 1>"},
      {"[1]", "[]", "[]"},
  };
  for (const auto& [target, source, result] : cases) {
    const UnitPtr unit = Parse(target);
    Assign(*unit, *Parse(source), plain_factory);
    EXPECT_EQ(Notation(*unit), result);
  }
}

TEST(Assign, ReportsTheFirstBrokenRuleAndWritesNothing) {
  struct Rule {
    const char* site;
    std::uint64_t id;
  };
  constexpr Rule kTraits{"0xFA0012 EnsureUnitsCanBeAssigned:152", 0x783ECC9AF307E03A};
  constexpr Rule kNames{"0xFA0010 Process:94", 0x783ECC9AF307E000};
  constexpr Rule kKinds{"0xFA0011 Apply:178", 0x783ECC9AF307E054};
  // Some rows break two rules to fix which one is reported: a wrong kind inside b comes before the
  // unknown name z. In such rows a could be assigned, but must still be 1 afterwards.
  const struct {
    const char *target, *source;
    Rule rule;
  } cases[] = {
      {"1<A: 1>", "2<A: 2>", kTraits},
      {"1", "'x'<A: 1>", kTraits},
      {"1", "sdword(2)", kKinds},
      {"nil", "1", kKinds},
      {"{}", "[]", kKinds},
      {"{a: 1, b: [1]}", "{a: 2, b: [], z: 3}", kNames},
      {"{a: 1, b: {c: 1}}", "{a: 2, b: {c: nil}, z: 3}", kKinds},
      {"{a: 1, b: 1}", "{a: 2, b: 2<A: 1>}", kTraits},
  };
  for (const auto& row : cases) {
    const UnitPtr unit = Parse(row.target);
    const auto assign = [&] { Assign(*unit, *Parse(row.source), plain_factory); };
    // Stops the test on a wrong outcome, before the next line reads the head of an error that may
    // not exist.
    ASSERT_EQ(Failure(assign), row.rule.site) << row.source;
    // Runs the assignment a second time, so the first failure must not have changed the target
    // either.
    EXPECT_EQ(Thrown(assign).Head()->location_id, row.rule.id);
    EXPECT_EQ(Notation(*unit), row.target);
  }
}

TEST(Assign, WithinOneTreeWritesWhatTheSourceHeldBefore) {
  // Both paths start at the root, and an empty path is the root itself. Assigning a part to the
  // root destroys the tree that holds the source, and assigning the root to a part must nest the
  // old tree once instead of without end.
  const struct {
    const char* tree;
    const char16_t *target, *source;
    const char* result;
  } cases[] = {
      {"{a: [1, 2]}", u"", u"", "{a: [1, 2]}"},
      {"[[1, 2], 3]", u"", u"0", "[1, 2]"},
      {"[0<T: [1, 2]>]", u"", u"0^T", "[1, 2]"},
      {"{a: [{a: [1], b: 2}], b: 3}", u"", u"a.0", "{a: [1], b: 2}"},
      {"[[1], 2]", u"0", u"", "[[[1], 2], 2]"},
      {"{a: [{a: [], b: 1}], b: 2}", u"a.0", u"", "{a: [{a: [{a: [], b: 1}], b: 2}], b: 2}"},
  };
  for (const auto& [tree, target, source, result] : cases) {
    const UnitPtr root = Parse(tree);
    Assign(*ResolvePath(target, root.get()), *ResolvePath(source, &std::as_const(*root)), plain_factory);
    EXPECT_EQ(Notation(*root), result);
  }
}

}  // namespace
}  // namespace Por::Util
