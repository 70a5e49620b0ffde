#include "types/structures.h"

#include <gtest/gtest.h>

#include "por/serialize/por_serializer.h"
#include "por/units.h"
#include "support/errors.h"

namespace Testing {
namespace {

template <typename Structure>
std::string Serialized(const Structure& value) {
  return Notation(Por::Serialization::SerializeToUnit(value, plain_factory).get());
}

// The defaults are in default_units.txt; here every field has a value of its own.
TEST(Structures, PutEachFieldUnderItsName) {
  EXPECT_EQ(Serialized(Resources::Virtual::AttachedDisk{{{u"kvm", u"host"}, u"machine"}, u"disk", 9}),
            "{DiskFile: 'disk', Machine: {Host: {ID: 'host', Type: 'kvm'}<Is: 'Resources::Virtual::Host'>, "
            "ID: 'machine'}<Is: 'Resources::Virtual::Machine', Version: qword(1)>, Timestamp: qword(9)}"
            "<Is: 'Resources::Virtual::AttachedDisk', Version: qword(1)>");
  EXPECT_EQ(Serialized(Tol::ActivityOrigin{{1}, {2}}),
            "{ParentActivity: guid(00000002-0000-0000-0000-000000000000), "
            "ParentProcess: guid(00000001-0000-0000-0000-000000000000)}<Is: 'Tol::ActivityOrigin', Version: qword(1)>");
  EXPECT_EQ(Serialized(Tol::ActivityTimePeriod{-1, 2, 3}),
            "{CreationTime: sqword(-1)<Measure: 'seconds'>, FinishTime: sqword(3)<Measure: 'seconds'>, "
            "StartTime: sqword(2)<Measure: 'seconds'>}<Is: 'Tol::ActivityTimePeriod', Version: qword(1)>");
  EXPECT_EQ(Serialized(Core::User{u"uid", u"name", false, {1}}),
            "{HasAdminPrivileges: boolean(0)<IsOptional: 'optional_type', is_null: boolean(0)>, Name: 'name', "
            "ProfileID: guid(00000001-0000-0000-0000-000000000000), UID: 'uid'}<Is: 'Core::User', Version: qword(3)>");
}

TEST(Optional, RefusesToGiveAValueThatItLacks) {
  EXPECT_TRUE(Common::Optional<bool>(true).Get());
  const Common::Error error = Thrown([] { Common::Optional<bool>().Get(); });
  EXPECT_EQ(Site(error), "0xAC0001 Get:71");
  EXPECT_EQ(TextOf(error), "The optional value is null.");
}

}  // namespace
}  // namespace Testing
