/*
 * Exercises the small helpers that read and change traits, properties, arrays and maps on parsed
 * units. The recurring question is what a helper does when its target is missing or of the wrong
 * kind: return null or false, do nothing, or throw. Where it throws, the text or site of the error
 * is checked as well.
 */
#include <gtest/gtest.h>

#include "por/algorithm/arrays.h"
#include "por/algorithm/data_accessor.h"
#include "por/algorithm/properties.h"
#include "por/algorithm/traits.h"
#include "por/failures.h"
#include "por/units.h"

namespace Por::Util {
namespace {

using namespace Testing;

TEST(TraitUtilities, FindTraitsByNameAndValue) {
  const UnitPtr unit = Parse("1");
  EXPECT_FALSE(HasTraits(*unit));
  AddNilTrait(*unit, "One", plain_factory);
  AddTrait(*unit, "Two", Parse("1"), plain_factory);
  AddTrait(*unit, "Two", Parse("2<T: nil>"), plain_factory);
  EXPECT_TRUE(HasTraits(*unit));
  EXPECT_TRUE(HasTrait(*unit, "Two"));
  EXPECT_FALSE(HasTrait(*unit, "Tw"));
  // The trait holds 2<T: nil>, yet a bare 2 matches it, so the traits on a trait's value are left
  // out of the comparison.
  EXPECT_TRUE(HasTraitWithValue(*unit, "Two", *Parse("2")));
  EXPECT_FALSE(HasTraitWithValue(*unit, "One", *Parse("2")));

  EXPECT_EQ(Notation(GetUniqueTraitByName(*unit, "One")), "nil");
  const Common::Error twice = Thrown([&] { GetUniqueTraitByName(*unit, "Two"); });
  EXPECT_EQ(TextOf(twice), "POR: Trait 'Two' is not unique.");
  EXPECT_EQ(twice.Head()->location_id, 0xA6FE40D1C337F202);
  const Common::Error absent = Thrown([&] { GetUniqueTraitByName(*unit, "None"); });
  EXPECT_EQ(TextOf(absent), "POR: Trait 'None' cannot be found.");
  EXPECT_EQ(absent.Head()->location_id, 0xA6FE40D1C337F4DA);
}

TEST(PropertyUtilities, NeedAComposite) {
  const UnitPtr unit = Parse("{a: 1}");
  // The name a is taken already, and the lookup then gives the new value; AddTrait() above kept
  // both traits named Two.
  AddProperty(*unit, "a", Parse("'x'"), plain_factory);
  EXPECT_EQ(Notation(FindProperty(std::as_const(*unit), "a")->Value()), "'x'");
  EXPECT_EQ(FindProperty(*unit, "b"), nullptr);

  const UnitPtr array = Parse("[]");
  EXPECT_EQ(Failure([&] { AddProperty(*array, "a", Parse("1"), plain_factory); }), kPlainMismatch);
  EXPECT_EQ(Failure([&] { FindProperty(*array, "a"); }), kPlainMismatch);
  EXPECT_EQ(Failure([&] { FindProperty(std::as_const(*array), "a"); }), kPlainMismatch);
}

TEST(ArrayUtilities, AreNeutralForOtherKindsExceptTheEnumeration) {
  const UnitPtr unit = Parse("{a: 1}<Searchable: nil>");
  AppendToArray(*unit, Parse("1"));
  EXPECT_EQ(Notation(*unit), "{a: 1}<Searchable: nil>");
  EXPECT_EQ(GetArraySize(*unit), 0u);
  EXPECT_EQ(GetArrayElement(*unit, 0), nullptr);
  EXPECT_EQ(GetArrayElement(std::as_const(*unit), 0), nullptr);
  EXPECT_FALSE(IsSearchableArray(*unit));

  std::string seen;
  // Returning true ends the enumeration. After element 1 seen is "1" and the walk goes on; after 2
  // it is "12" and stops, so 3 is not visited. The refused call on the composite must leave seen
  // empty, or the final text would differ.
  auto note = MakeProcessor<const View::Unit>([&](const View::Unit& item) { return (seen += Notation(item)) == "12"; });
  EXPECT_EQ(Failure([&] { ForEachArrayElement(*unit, note); }), kPlainMismatch);
  ForEachArrayElement(*Parse("[1, 2, 3]"), note);
  EXPECT_EQ(seen, "12");
}

TEST(DataAccessor, ReadsBothLayoutsOfAMap) {
  // One layout is a composite, looked up by property name; the other is an array of pairs, where
  // first is the key and second the value. The lookup passes over the 7 and the pair without
  // first. For y the first matching pair decides: it has no second, so the later pair with 3 is
  // not used.
  const UnitPtr unit = Parse(
      "{pairs: [7, {second: 0}, {first: 5, second: 1}, {first: 'é', second: {x: 2}}, {first: 'y'},"
      " {first: 'y', second: 3}]}");
  const ConstDataAccessor pairs = ConstDataAccessor(unit.get())["pairs"];
  EXPECT_EQ(Notation(pairs["é"]["x"].Get()), "2");
  EXPECT_EQ(Notation(pairs[""].Get()), "1");

  // Indexing into nothing does not throw, which lets these accessors be built outside a check. The
  // failure comes with Get() and names the key that first led nowhere: a, not c.
  const std::pair<ConstDataAccessor, std::string> missing[] = {
      {pairs["y"], "y"},
      {pairs["a"]["b"]["c"], "a"},
      {pairs["é"]["x"]["below"], "below"},
      {ConstDataAccessor(nullptr)["a"], ""},
  };
  for (const auto& row : missing) {
    const auto get = [&] { row.first.Get(); };
    ASSERT_EQ(Failure(get), "0xFA0020 EnsureUnitIsValid:125");
    EXPECT_EQ(TextOf(Thrown(get)), "POR: Element '" + row.second + "' cannot be found.");
    EXPECT_EQ(Thrown(get).Head()->location_id, 0xA472747888EECE03);
  }
  EXPECT_EQ(FindMapElement(nullptr, "a"), nullptr);
}

}  // namespace
}  // namespace Por::Util
