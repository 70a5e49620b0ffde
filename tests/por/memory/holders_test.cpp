#include <string>

#include <gtest/gtest.h>

#include "por/failures.h"
#include "por/units.h"

namespace Por {
namespace {

using namespace Testing;

// What each way of reading hands to a processor of `Unit` that stops at the second item.
template <typename Unit>
std::string ReadAllWays(Construction::ArrayValue& array) {
  std::string seen;
  auto note = MakeProcessor<Unit>([&](Unit& element) { return (seen += Notation(element)).ends_with("12"); });
  array.ForEach(note);
  array.Front(note);
  array.Back(note);
  array.At(1, note);
  return seen;
}

TEST(Array, HandsOutItsElementsInEveryFace) {
  const UnitPtr unit = Parse("[1, 2, 3]");
  auto& array = As<ValueKind::Array>(*unit);
  EXPECT_EQ(ReadAllWays<const View::Unit>(array), "12132");
  EXPECT_EQ(ReadAllWays<Modification::Unit>(array), "12132");
  EXPECT_EQ(ReadAllWays<Construction::Unit>(array), "12132");
}

TEST(Array, InsertsAndRemoves) {
  const UnitPtr unit = Parse("[]");
  auto& array = As<ValueKind::Array>(*unit);
  array.PopBack();
  array.PopFront();
  EXPECT_TRUE(array.IsEmpty());

  array.PushBack(Parse("3"));
  array.PushFront(Parse("1"));
  array.Insert(1, Parse("2"));
  array.PushFront(*Parse("{a: 0}<T: nil>"));
  array.Insert(4, *Parse("4"));
  EXPECT_EQ(Notation(*unit), "[{a: 0}<T: nil>, 1, 2, 3, 4]");

  array.PopFront();
  array.PopBack();
  array.Remove(1);
  array.PushBack(*unit);
  EXPECT_EQ(Notation(*unit), "[1, 3, [1, 3]]");
  array.Clear();
  EXPECT_EQ(array.Size(), 0u);
}

TEST(Array, RefusesWhatIsOutOfRangeOrNull) {
  const UnitPtr unit = Parse("[]");
  auto& array = As<ValueKind::Array>(*unit);
  auto ignore = MakeProcessor<const View::Unit>([](const View::Unit&) {});
  EXPECT_EQ(Failure([&] { array.Front(ignore); }), kOutOfRange);
  EXPECT_EQ(Failure([&] { array.Back(ignore); }), kOutOfRange);
  array.PushBack(Parse("1"));
  EXPECT_EQ(Failure([&] { array.At(1, ignore); }), kOutOfRange);
  EXPECT_EQ(Failure([&] { array.Remove(1); }), kOutOfRange);
  EXPECT_EQ(Failure([&] { array.Insert(2, *unit); }), kOutOfRange);
  EXPECT_EQ(Failure([&] { array.Insert(2, Parse("2")); }), kOutOfRange);
  EXPECT_EQ(Thrown([&] { array.Insert(0, nullptr); }).Code(), 0xFA000Bu);
  EXPECT_EQ(Thrown([&] { array.PushBack(nullptr); }).Code(), 0xFA000Bu);
  EXPECT_EQ(Thrown([&] { array.PushFront(nullptr); }).Code(), 0xFA000Bu);
  EXPECT_EQ(Notation(*unit), "[1]");
}

TEST(Composite, KeepsOnePropertyToANameInByteOrder) {
  const UnitPtr unit = Parse("{b: 1, ab: 2, c: 3, a: 4, B: 5, b: 6}");
  EXPECT_EQ(Notation(*unit), "{B: 5, a: 4, ab: 2, b: 6, c: 3}");

  auto& composite = As<ValueKind::Composite>(*unit);
  int calls = 0;
  auto count = MakeProcessor<Modification::Property>([&](Modification::Property&) { ++calls; });
  EXPECT_TRUE(composite.Find("ab", count));
  EXPECT_FALSE(composite.Find("aa", count));
  EXPECT_FALSE(composite.Find("d", count));
  EXPECT_EQ(calls, 1);

  composite.Remove("aa");
  composite.Remove(PropertyNamed(composite, "b")->Name());
  EXPECT_EQ(Failure([&] { composite.Set(nullptr); }), "0xFA000B Set:104");
  EXPECT_EQ(Notation(*unit), "{B: 5, a: 4, ab: 2, c: 3}");
}

TEST(Composite, CopiesOfAnIteratorShareOnePositionInTheLiveProperties) {
  const UnitPtr unit = Parse("{a: 1, b: 2}");
  auto& composite = As<ValueKind::Composite>(*unit);
  auto iterator = std::as_const(composite).GetIterator();
  const auto copy = iterator;
  iterator.Next();
  EXPECT_EQ(NamedNotation(copy.Current()), "b: 2");
  iterator.Next();
  iterator.Next();
  EXPECT_FALSE(copy.HasCurrent());

  composite.Set(plain_factory.CreateProperty("c", Parse("3")));
  ASSERT_TRUE(copy.HasCurrent());
  EXPECT_EQ(NamedNotation(copy.Current()), "c: 3");
  As<ValueKind::DWord>(composite.GetIterator().Current().Value()).Set(9);
  EXPECT_EQ(Notation(*unit), "{a: 9, b: 2, c: 3}");
}

TEST(Traits, AreASetSortedByNameAndValue) {
  const UnitPtr unit = Parse("nil<Is: 'B', Is: 'A', Z: 1, Is: 'A'<T: 1>, Action: nil, Is: 'A'>");
  EXPECT_EQ(Notation(*unit), "nil<Action: nil, Is: 'A', Is: 'A'<T: 1>, Is: 'B', Z: 1>");

  std::string seen;
  AnyTrait(*unit, "Is", [&](const View::Trait& trait) { seen += Notation(trait.Value()); });
  EXPECT_EQ(seen, "'A''A'<T: 1>'B'");

  EXPECT_EQ(unit->Traits().Remove("I"), 0u);
  EXPECT_EQ(unit->Traits().Remove("Is"), 3u);
  EXPECT_EQ(Failure([&] { unit->Traits().Add(nullptr); }), "0xFA000B Add:109");
  EXPECT_EQ(Notation(*unit), "nil<Action: nil, Z: 1>");
}

TEST(Traits, HoldNoTraitTwiceWhereTheOrderFormsACycle) {
  const std::string traits = "T: {b: 1}, T: {c: 1}, T: {a: 1, c: 1}, T: {d: 1}";
  EXPECT_EQ(Notation(*Parse("nil<" + traits + ", T: {b: 1}>")), "nil<" + traits + ">");
}

}  // namespace
}  // namespace Por
