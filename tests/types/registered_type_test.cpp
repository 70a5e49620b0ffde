#include "types/registered_type.h"

#include <future>
#include <new>
#include <set>
#include <string>

#include <gmock/gmock.h>

#include "por/algorithm/equality.h"
#include "por/serialize/failing_factory.h"
#include "por/units.h"
#include "support/errors.h"
#include "types/activity.h"
#include "types/migration.h"

namespace Tol::History::Plain {
namespace {

using namespace Testing;

class SilentHandler : public Por::ErrorHandler {
  void PropertyNotFound(const Por::Title&) override {}
  void PropertyTypeMismatch(const Por::Title&, Por::ValueKind, Por::ValueKind) override {}
  void PropertyProcessingError(const Por::Title&, const Common::Error&) override {}
};

TEST(RegisteredType, IsOfItsMostDerivedTypeThroughEveryBase) {
  SilentHandler handler;
  const EntityDetails entity(plain_factory, &handler);
  const MachineDetails& machine = entity;
  EXPECT_EQ(&machine.Factory(), &plain_factory);
  EXPECT_EQ(&machine.Handler(), &handler);
  EXPECT_EQ(Notation(machine.Branch()),
            "{MachineAvailability: 0<Nil: nil>, MachineName: ''<Nil: nil>, ManagedEntity: ''<Nil: nil>, "
            "ManagedEntityType: 0<Nil: nil>}<Is: 'Tol::History::Plain::ActivityEnvironment', "
            "Is: 'Tol::History::Plain::EntityDetails', Is: 'Tol::History::Plain::MachineDetails'>");

  const Por::View::Unit* const default_unit = EntityDetails::GetDefaultValue();
  EXPECT_EQ(machine.DefaultValue(), default_unit);
  EXPECT_EQ(machine.BaseObject::DefaultValue(), default_unit);
  EXPECT_NE(&entity.Branch(), default_unit);
  EXPECT_TRUE(Por::Util::AreUnitsEqual(entity.Branch(), *default_unit));
  EXPECT_FALSE(Por::Util::AreUnitsEqual(*MachineDetails::GetDefaultValue(), *default_unit));
}

TEST(RegisteredType, HasOneDefaultInstanceForAllThreads) {
  auto other = std::async(std::launch::async, CumulativeActivity::GetDefaultValue);
  const Por::View::Unit* const unit = CumulativeActivity::GetDefaultValue();
  EXPECT_EQ(other.get(), unit);
  EXPECT_TRUE(Por::Util::AreUnitsEqual(*unit, CumulativeActivity(plain_factory, nullptr).Branch()));
}

// Where the serializer drops the failure and gives no unit, the describer throws in its place.
TEST(RegisteredType, IsNeverMadeWhenItsFactoryFails) {
  for (const auto fail : {+[] { throw Common::Error(7, {}); }, +[] { throw std::bad_alloc(); }}) {
    std::set<std::string> sites;
    for (int n = 0;; ++n) {
      FailingFactory factory(n, fail);
      try {
        const MigrationManagement::ReleaseAttachedDiskParameters parameters(factory, nullptr);
        const Activity activity(factory, nullptr);
        ASSERT_FALSE(factory.HasFailed()) << n;
        break;
      } catch (const Common::Error& error) {
        sites.insert(Site(error));
      } catch (const std::bad_alloc&) {
        sites.insert("no memory");
      }
    }
    EXPECT_THAT(sites, testing::Contains("0xFA000B Describe:30"));
  }
}

}  // namespace
}  // namespace Tol::History::Plain
