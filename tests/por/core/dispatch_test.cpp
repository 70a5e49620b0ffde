/*
 * Checks that a unit's kind leads to the right typed code, whether through VisitValue(), As(), a
 * value getter or a visitor class. Most cases run over kEveryKind, one text for each kind, and
 * thus show both the kind that is accepted and how the others are treated: ignored, answered with
 * null or a fallback, or refused with an error.
 */
#include "por/core/dispatch.h"

#include <gmock/gmock.h>

#include "por/core/value_getter.h"
#include "por/core/visitors.h"
#include "por/failures.h"
#include "por/units.h"

namespace Por {
namespace {

using namespace Testing;

template <typename Unit>
std::vector<ValueKind> KindsVisited(Unit& unit) {
  std::vector<ValueKind> kinds;
  VisitValue(unit, [&]<typename Value>(Value&) {
    // The lambda is compiled for each value type that the dispatch can reach, so this holds for
    // all of them and not just for the kind visited at run time.
    static_assert(std::is_same_v<Value, ValueOf<kFaceOf<Unit>, Value::kKind>>);
    kinds.push_back(Value::kKind);
  });
  return kinds;
}

TEST(Kinds, HaveTheirNamesInOrder) {
  String names;
  // The loop runs one past the last named kind, 16, to show that an unknown kind is written as its
  // number.
  for (std::uint32_t kind = 0; kind <= 17; ++kind) names += Util::GetValueKindName(ValueKind{kind}) + u' ';
  EXPECT_EQ(names,
            u"nil boolean byte sbyte word sword dword sdword qword sqword double blob guid string error array "
            u"composite 17 ");
  EXPECT_EQ(Util::GetValueKindName(ValueKind{0xFFFFFFFF}), u"4294967295");
  EXPECT_EQ(Util::GetValueTypeIndexVisitor().GetIndex(), ValueKind{17});
}

TEST(Dispatch, EveryFaceVisitsEveryKindOnce) {
  std::uint32_t index = 0;
  for (const char* const text : kEveryKind) {
    const UnitPtr unit = Parse(text);
    // The position in kEveryKind serves as the expected kind, and comparing a whole vector catches
    // a missing visit as well as a double one.
    const std::vector expected{ValueKind{index++}};
    EXPECT_EQ(KindsVisited<const View::Unit>(*unit), expected);
    EXPECT_EQ(KindsVisited<Modification::Unit>(*unit), expected);
    EXPECT_EQ(KindsVisited<Construction::Unit>(*unit), expected);
    EXPECT_EQ(Util::GetValueTypeIndex(*unit), expected[0]);
    EXPECT_EQ(Notation(*unit), text);
  }
}

TEST(Dispatch, TypedAccessTakesOneKindOnly) {
  const UnitPtr unit = Parse("sword(-3)");
  As<ValueKind::SWord>(*unit).Set(4);
  EXPECT_EQ(TryAs<ValueKind::SWord>(*unit)->Get(), 4);
  EXPECT_EQ(TryAs<ValueKind::Word>(*unit), nullptr);
  const auto as_word = [&] { As<ValueKind::Word>(*unit); };
  EXPECT_EQ(Failure(as_word), kPlainMismatch);
  EXPECT_THAT(TextOf(Thrown(as_word)), testing::EndsWith("is 'word', actual object type is 'sword'."));
}

TEST(ValueGetter, LeavesAnotherKindToItsHandler) {
  const Util::Detail::UnitValueGetter<String> strict;
  EXPECT_EQ(strict(*Parse("'x'")), u"x");
  EXPECT_EQ(Failure([&] { strict(*Parse("1")); }), "0xFA000A MakeTypeMismatchError:62");

  const String spare = u"spare";
  // The fallback comes back by reference, as the equal addresses show, so spare must outlive the
  // getter and the results taken from it.
  const Util::Detail::UnitValueGetter<String, Util::TypeMismatchHandlers::ReturnFailSafeValue<String>> lenient{{spare}};
  EXPECT_EQ(&lenient(*Parse("1")), &spare);
}

TEST(Visitors, RefuseOrIgnoreTheKindsThatTheyDoNotOverride) {
  struct DWordCounter : Construction::NullVisitor {
    void Visit(Construction::ScalarValue<unsigned>&) override { ++count; }
    int count = 0;
  } counter;
  // Returning true after the first element is what makes Stopped() true at the end.
  auto processor = MakeProcessor<const View::Unit>([&](const View::Unit& element) {
    EXPECT_EQ(Notation(element), "1");
    return true;
  });
  View::ForEachArrayElementVisitor elements(processor);
  Construction::CompositeVisitor composites;

  // The three visitors differ on kinds they do not handle. The counter skips them, so 17 units
  // leave it at 1, while the other two throw a mismatch for all but an array or a composite.
  for (const char* const text : kEveryKind) {
    const UnitPtr unit = Parse(text);
    unit->Accept(counter);
    EXPECT_EQ(Failure([&] { unit->Accept(elements); }), Util::IsArray(*unit) ? "success" : kPlainMismatch);
    EXPECT_EQ(Failure([&] { unit->Accept(composites); }), Util::IsComposite(*unit) ? "success" : kPlainMismatch);
  }
  EXPECT_EQ(counter.count, 1);
  EXPECT_TRUE(processor.Stopped());
  EXPECT_THAT(TextOf(Thrown([&] { Parse("[]")->Accept(composites); })),
              testing::EndsWith("is 'composite', actual object type is 'array'."));
}

}  // namespace
}  // namespace Por
