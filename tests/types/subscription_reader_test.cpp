#include "types/subscription_reader.h"

#include <string>

#include <gtest/gtest.h>

#include "por/units.h"

namespace Dml {
namespace {

using namespace Testing;
using Por::Construction::Unit;

struct RecordingReader : NullSubscriptionReader {
  void Handle1(Unit* unit) override { log += "1(" + Notation(unit) + ")"; }
  void Handle2(Unit* first, Unit* second) override { log += "2(" + Notation(first) + ", " + Notation(second) + ")"; }
  void Handle3(Unit* unit) override { log += "3(" + Notation(unit) + ")"; }

  std::string log;
};

TEST(NullSubscriptionReader, ResolvesPathsForTheHandlersAndKeepsNothing) {
  const std::shared_ptr<Unit> owner = Parse("{a: 5, b: 6}");
  Unit* const root = owner.get();
  RecordingReader recorder;
  for (SubscriptionReader* const reader :
       std::initializer_list<SubscriptionReader*>{&recorder, NullSubscriptionReaderInstance().get()}) {
    reader->Handle1({root, u"a", owner});
    reader->Handle2({root, u"a", owner}, {root, u"b", owner});
    reader->Handle3({root, u"missing", owner});
  }
  EXPECT_EQ(recorder.log, "1(5)2(5, 6)3(null)");
  EXPECT_EQ(owner.use_count(), 1);
}

}  // namespace
}  // namespace Dml
