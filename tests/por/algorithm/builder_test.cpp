/*
 * Drives the unit builder with scripts of short words and compares the resulting unit, or the
 * place of the failure, with a table. Call turns the words into builder calls, Built runs one
 * script on a fresh builder, and ExpectBuilt goes through the rows. The later tests use the same
 * words to reach the depth limit and to make random calls.
 */
#include <random>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "por/algorithm/builder_handle.h"
#include "por/algorithm/clone.h"
#include "por/algorithm/equality.h"
#include "por/algorithm/order.h"
#include "por/core/depth.h"
#include "por/failures.h"
#include "por/units.h"

namespace Por::Util {
namespace {

using namespace Testing;

// One call for each word: ".a" is `Property`, "^a" `Trait`, ";" `End`, and anything else the notation of a value.
void Call(const UnitBuilderHandle& builder, const std::string& script) {
  // Words are split at blanks, so the notation of a value in a script must not contain one.
  std::istringstream words(script);
  for (std::string word; words >> word;) {
    if (word == ";") {
      builder.End();
    } else if (word[0] == '.') {
      builder.Property(Title(word.substr(1)));
    } else if (word[0] == '^') {
      builder.Trait(Title(word.substr(1)));
    } else {
      builder.Unit(*Parse(word));
    }
  }
}

// The unit that `script` builds, or how it fails.
std::string Built(const std::string& script) {
  const UnitBuilderHandle builder(plain_factory);
  // The first call that fails ends the script, and its error becomes the result.
  const std::string failure = Failure([&] { Call(builder, script); });
  return failure == "success" ? Notation(builder.TakeResult().get()) : failure;
}

void ExpectBuilt(std::initializer_list<std::pair<const char*, const char*>> cases) {
  for (const auto& [script, result] : cases) EXPECT_EQ(Built(script), result) << script;
}

TEST(Builder, WritesNewUnits) {
  // A unit counts once it is ended: "1" alone gives null, and "1 ; 2 ;" gives the later one. Units
  // put into a plain value are dropped and need no End, so "5 6 [] ;" is just 5.
  ExpectBuilt({
      {";", "null"},
      {"1", "null"},
      {"1 ; 2 ;", "2"},
      {"1 ; ;", "null"},
      {"5 6 [] ;", "5"},
      {"{} ^Is 'T' ; .a 1 ^Nil nil ; ^Nil nil ; ; ;", "{a: 1<Nil: nil>}<Is: 'T'>"},
      {"[] 1 ; {} .a 2 ; ; [] nil ; ; ;", "[1, {a: 2}, [nil]]"},
      {"{} .a 1 2 ; ; ;", "{a: 1}"},
  });
}

TEST(Builder, ANilGivesWayToTheNextValue) {
  // The next value takes the place of the open nil, together with its End, and the traits of the
  // nil are lost.
  ExpectBuilt({
      {"nil ^T 1 ; {} ;", "{}"},
      {"{} .a nil 1 ; ;", "{a: 1}"},
      {"{a:nil<T:1>} .a {} ; ;", "{a: {}}"},
      {"{a:nil} .a [] 1 ; 2 ; ; ;", "{a: [1, 2]}"},
      {"{} ^T nil 1 ; ;", "{}<T: 1>"},
      {"[] nil 1 ; ;", "[1]"},
  });
}

TEST(Builder, MergesIntoAReopenedProperty) {
  constexpr char kOtherKind[] = "0xFA0011 Apply:178";
  // Items of a reopened list are merged by position, so [7] over [1,2] gives [7, 2], but a list
  // inside it is appended to, so [4] after [2] gives [2, 4]. A plain value set over an object or a
  // list is ignored.
  ExpectBuilt({
      {"{a:1<Nil:nil>} .a 2 ^Nil nil ; ^T 3 ; ; ;", "{a: 2<Nil: nil, T: 3>}"},
      {"{a:1} .a 'x'", kOtherKind},
      {"{a:1} .a {}", kOtherKind},
      {"{c:{x:1}} .c {} .y 2 ; ; ;", "{c: {x: 1, y: 2}}"},
      {"{c:{x:1},l:[1]} .c 5 ; .l 5 ; ;", "{c: {x: 1}, l: [1]}"},
      {"{l:[1,2]} .l [7] ; ;", "{l: [7, 2]}"},
      {"{l:[1,2]} .l [7,8,9,10] ; ;", "{l: [7, 8, 9, 10]}"},
      {"{l:[{x:1},[2]]} .l [{y:3},[4]] ; ;", "{l: [{x: 1, y: 3}, [2, 4]]}"},
      {"{l:[nil]} .l [] 1", kOtherKind},
      {"{l:[nil]} .l [] nil 1", kOtherKind},
      {"{a:1} .a [2] ; ;", "{a: 1}"},
  });
}

TEST(Builder, RefusesWhatHasNowhereToGo) {
  // A property or trait needs an open unit to hold it, and a value of its own before End.
  ExpectBuilt({
      {"1 .a", kPlainMismatch},
      {"{} .a ;", "0xFA000B PropertyHolder:36"},
      {"{} ^T ;", "0xFA000B TraitHolder:37"},
      {".a", "0xFA000B Property:210"},
      {"{} .a .b", "0xFA000B Property:210"},
      {"^T 1 ;", "0xFA000B End:240"},
      {"{} .a ^T 1 ;", "0xFA000B End:240"},
  });
}

// Comparing would never end here if it doubled its work with each level of traits.
TEST(Builder, NestsNoDeeperThanTheAlgorithmsCanFollow) {
  const struct { const char *root, *step; } cases[] = {{"[]", "[]"}, {"{}", ".a {}"}, {"1", "^T nil ; ^T 1"}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.step);
    const UnitBuilderHandle builder(plain_factory);
    const auto descend = [&] { Call(builder, row.step); };
    Call(builder, row.root);
    // The root is the first level, so kMaxDepth - 1 steps fill the limit exactly and the next one
    // must fail.
    for (std::size_t level = 1; level < kMaxDepth; ++level) descend();
    EXPECT_EQ(Failure(descend), "0xFA000F Open:200");
    // One End for each level, the root included; the refused step has added none.
    for (std::size_t level = 0; level < kMaxDepth; ++level) builder.End();

    const UnitPtr tree = builder.TakeResult();
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(AreUnitsEqual(*tree, *Clone(*tree, plain_factory)));
    // Building the tree again from itself must also work at full depth.
    EXPECT_EQ(Compare(*tree, *builder.Unit(*tree).End().TakeResult()), 0);
  }
}

// The sanitizers judge this one too.
TEST(Builder, SurvivesAnySequenceOfCalls) {
  constexpr const char* kCalls[] = {";", ";", ";", ";", ".a", ".a", ".b", "^T", "nil", "1", "'x'", "[]", "{}", "{}"};
  // A fixed seed gives the same sequence in each run, so a failure can be repeated.
  std::mt19937 random(1);
  for (int round = 0; round < 300; ++round) {
    const UnitBuilderHandle builder(plain_factory);
    Call(builder, "{a:{a:nil,b:[1,nil,[],{a:1}]},b:[nil,1]}");
    constexpr int kLength = 30;
    // Many of these calls are refused, and Failure swallows the errors.
    for (int step = 0; step < kLength; ++step) Failure([&] { Call(builder, kCalls[random() % std::size(kCalls)]); });
    // Half of the builders are destroyed with their units still open.
    if (round % 2 == 0) continue;
    // The starting unit and at most one level for each step make up to 31 open levels, hence one
    // End more than kLength. Surplus calls may fail.
    for (int step = 0; step <= kLength; ++step) Failure([&] { builder.End(); });
    // After all that, the builder must still work as if new.
    Call(builder, "[1] ;");
    ASSERT_EQ(Notation(builder.TakeResult().get()), "[1]");
  }
}

TEST(BuilderHandle, CopiesShareOneBuilder) {
  const UnitBuilderHandle first = MakeUnitBuilderHandle(plain_factory).Composite().Property("a");
  const UnitBuilderHandle second = first.EmptyString().Trait("T").QWord(7);
  // Closes the number, the string and the object, two of which were opened through the other
  // handle.
  first.End().End().End();
  EXPECT_EQ(Notation(second.TakeResult().get()), "{a: ''<T: qword(7)>}");
  // The result was moved out through the other handle, so nothing is left to take.
  EXPECT_EQ(first.TakeResult(), nullptr);
  EXPECT_EQ(&second.GetFactory(), &plain_factory);
}

}  // namespace
}  // namespace Por::Util
