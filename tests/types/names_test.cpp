#include <algorithm>
#include <set>
#include <span>

#include <gtest/gtest.h>

#include "types/names/data_layer.h"
#include "types/names/disk_names.h"
#include "types/names/guest_os_names.h"
#include "types/names/machine_names.h"
#include "types/names/network_names.h"
#include "types/names/platform_names.h"

namespace Resources::Virtual {
namespace {

void ExpectOneToOne(std::span<const NamePair> rows) {
  std::set<std::int32_t> values;
  std::set<std::u16string_view> names;
  for (const NamePair& row : rows) {
    EXPECT_TRUE(values.insert(row.value).second && names.insert(row.name).second) << Common::Narrow(row.name);
  }
}

// A default entry is a row, or has neither the value nor the name of one.
void ExpectSound(std::span<const NamePair> rows, const NamePair& default_entry) {
  ExpectOneToOne(rows);
  for (const NamePair& row : rows) {
    EXPECT_EQ(row.value == default_entry.value, row.name == default_entry.name) << Common::Narrow(row.name);
  }
}

TEST(NameTables, PairValuesAndNamesOneToOne) {
  [](const auto&... tables) { (ExpectSound(tables.rows, tables.default_entry), ...); }(
      kGuestOsNames, kNumberedAdapterModelNames, kVirtioFamilyAdapterModelNames, kVmxNetFamilyAdapterModelNames,
      kDiskControllerNames, kBusKindNames, kDiskInterfaceNames, kDiskProvisioningNames, kDiskIoModeNames,
      kDiskCacheModeNames, kDatastoreKindNames, kStorageMediumNames, kMachinePowerStateNames, kArchitectureNames,
      kConsoleKindNames, kFaultToleranceRoleNames, kFaultToleranceModeNames, kShareLevelNames, kMachineProfileNames,
      kBootDeviceNames, kMigrationPolicyNames, kResumePolicyNames, kWatchdogModelNames, kWatchdogActionNames,
      kChipsetNames, kFirmwareNames, kTpmVersionNames, kIommuModelNames);
  ExpectOneToOne(kPlatformKindNames);
  ExpectOneToOne(kPowerStateNames);
  ExpectOneToOne(kNetworkAdapterKindNames);
}

TEST(NameTables, NumberTheGuestSystemsWithoutAGap) {
  std::int32_t next = 0;
  for (const NamePair& row : kGuestOsNames.rows) EXPECT_EQ(row.value, next++);
  EXPECT_EQ(next, 239);
}

TEST(NameTables, MapEveryPlatformButOne) {
  for (const NamePair& platform : kPlatformKindNames) {
    EXPECT_EQ(std::ranges::count(kPlatformMappings, platform.value, &PlatformMapping::platform),
              platform.name == u"vmwgsx" ? 0 : 1);
  }
}

TEST(DataLayer, SpellsTheMigrationIdRight) {
  EXPECT_EQ(Common::GuidToString(MigrationManagement::kMigrationId), "8731B46F-3AED-4F73-9627-6B22764FD563");
}

}  // namespace
}  // namespace Resources::Virtual
