#include "por/object/base_object.h"

#include <gtest/gtest.h>

#include "por/failures.h"
#include "por/units.h"

namespace Por {
namespace {

using namespace Testing;

TEST(BaseObject, SharesItsTreeAndClonesItsBranch) {
  ObjectState state = MakeObjectState(Parse("{a: {b: 1}<T: nil>}"), &plain_factory, nullptr);
  EXPECT_EQ(state.branch, state.unit.get());
  EXPECT_EQ(state.handler, &GetThrowingErrorHandler());
  state.branch = &PropertyNamed(As<ValueKind::Composite>(*state.unit), "a")->Value();
  state.handler = nullptr;

  auto object = std::make_unique<BaseObject>(state);
  const std::weak_ptr tree = std::exchange(state, {}).unit;
  EXPECT_EQ(&object->Handler(), &GetThrowingErrorHandler());
  const UnitPtr clone = object->CloneUnit();
  object.reset();
  EXPECT_TRUE(tree.expired());
  EXPECT_EQ(Notation(*clone), "{b: 1}<T: nil>");
}

TEST(BaseObject, SaysWhatItLacks) {
  BaseObject empty(ObjectState{});
  EXPECT_EQ(Failure([&] { empty.CloneUnit(); }), "plain 0xFA0001 Factory:245");

  const Common::Error no_branch = Thrown([] { BaseObject({.factory = &plain_factory}).CloneUnit(); });
  ASSERT_EQ(Site(no_branch), "0xFA0001 Branch:252");
  EXPECT_EQ(no_branch.Head()->location_id, 0xB28C8AE39D2423C8);
  EXPECT_EQ(no_branch.Head()->NumberParam("TraceLevel"), 1);
  EXPECT_EQ(TextOf(no_branch), "POR: There was an attempt to access an uninitialized object.");

  const Common::Error no_getter = Thrown([&] { empty.DefaultValue(); });
  ASSERT_EQ(Site(no_getter), "0xFA0001 DefaultValue:330");
  EXPECT_EQ(no_getter.Head()->NumberParam("TraceLevel"), 0);
  EXPECT_EQ(TextOf(no_getter), "POR: An internal error has occurred.");

  static const UnitPtr unit = Parse("{}");
  empty.SetDefaultValueGetter([] { return unit.get(); });
  EXPECT_EQ(empty.DefaultValue(), unit.get());
}

TEST(ThrowingErrorHandler, ThrowsEachReport) {
  ErrorHandler& handler = GetThrowingErrorHandler();

  const Common::Error missing = Thrown([&] { handler.PropertyNotFound("ID"); });
  ASSERT_EQ(Site(missing), "0xFA000D PropertyNotFound:52");
  EXPECT_EQ(missing.Head()->NumberParam("TraceLevel"), 0);
  EXPECT_EQ(TextOf(missing), "POR: Property 'ID' cannot be found.");

  EXPECT_EQ(TextOf(Thrown([&] { handler.PropertyTypeMismatch("I\xFF", ValueKind::Guid, ValueKind::Nil); })),
            "POR: There is a mismatch in object property 'I\uFFFD'. Expected property type is 'guid', actual property "
            "type is 'nil'.");

  const Common::Error cause = Common::Error(7, {}).WithReason(Common::Error(8, {}));
  const Common::Error failed = Thrown([&] { handler.PropertyProcessingError("ID", cause); });
  EXPECT_EQ(Site(failed), "0xFA0001 PropertyProcessingError:62");
  EXPECT_EQ(Codes(failed), (std::vector{0xFA0001u, 7u, 8u}));
  EXPECT_EQ(TextOf(failed), "POR: Property 'ID' processing error has occurred.");
}

}  // namespace
}  // namespace Por
