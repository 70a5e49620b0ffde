/*
 * Pairs numeric values with names for a machine's state, virtual hardware and policies. Most are
 * tables with a default entry, but `kPowerStateNames` is a bare array and has none. Rows do not
 * always stand in the order of their values, so a lookup has to compare values instead of
 * indexing.
 */
#pragma once

#include "types/names/name_table.h"

// The names that describe a virtual machine as a whole.
namespace Resources::Virtual {

// These two names stand alone, with no number and no table.
inline constexpr char16_t kConfidentialVm[] = u"ConfidentialVM";
inline constexpr char16_t kTrustedLaunch[] = u"TrustedLaunch";

// clang-format off
inline constexpr NameTable kMachinePowerStateNames{
    {{1, u"Running"}, {2, u"Stopped"}, {3, u"Suspended"}, {4, u"WaitInput"}, {5, u"Unknown"}},
    {5, u"Unknown"}};

// The same states with another value for "Unknown".
inline constexpr NamePair kPowerStateNames[] = {
    {1, u"Running"}, {2, u"Stopped"}, {3, u"Suspended"}, {4, u"WaitInput"}, {0, u"Unknown"}};

// The unknown value 0 stands last, which shifts the others: `rows[0]` is 1, "x86".
inline constexpr NameTable kArchitectureNames{
    {{1, u"x86"}, {2, u"Amd64"}, {3, u"Arm64"}, {4, u"Armhf"}, {5, u"RiscV32"}, {6, u"RiscV64"}, {0, u"ArchUnknown"}},
    {0, u"ArchUnknown"}};

inline constexpr NameTable kConsoleKindNames{
    {{0, u"TTY"}, {1, u"Shell"}, {2, u"Console"}},
    {0, u"TTY"}};

inline constexpr NameTable kFaultToleranceRoleNames{
    {{0, u"None"}, {1, u"Primary"}, {2, u"Secondary"}},
    {0, u"None"}};

inline constexpr NameTable kFaultToleranceModeNames{
    {{0, u"Unset"}, {1, u"Checkpointing"}, {2, u"RecordReplay"}},
    {0, u"Unset"}};

// "Normal" is 1 but stands last, so `rows[1]` is 2, "High".
inline constexpr NameTable kShareLevelNames{
    {{0, u"Low"}, {2, u"High"}, {3, u"Custom"}, {1, u"Normal"}},
    {1, u"Normal"}};

inline constexpr NameTable kMachineProfileNames{
    {{0, u"Desktop"}, {1, u"HighPerformance"}, {2, u"Server"}},
    {0, u"Desktop"}};

// The default is 1; a zeroed value would mean "CDRom".
inline constexpr NameTable kBootDeviceNames{
    {{0, u"CDRom"}, {1, u"HD"}, {2, u"Network"}},
    {1, u"HD"}};

inline constexpr NameTable kMigrationPolicyNames{
    {{0, u"Migratable"}, {1, u"Pinned"}, {2, u"UserMigratable"}},
    {0, u"Migratable"}};

inline constexpr NameTable kResumePolicyNames{
    {{0, u"AutoResume"}, {1, u"Kill"}, {2, u"LeavePaused"}},
    {0, u"AutoResume"}};

inline constexpr NameTable kWatchdogModelNames{
    {{0, u"DIAG288"}, {1, u"I6300ESB"}, {2, u"IB700"}},
    {1, u"I6300ESB"}};

// Zero means "Dump" here, and "None" is 1, so a zeroed field does not stand for no action.
inline constexpr NameTable kWatchdogActionNames{
    {{0, u"Dump"}, {1, u"None"}, {2, u"Pause"}, {3, u"Poweroff"}, {4, u"Reset"}, {5, u"Shutdown"}, {6, u"Injectnmi"}},
    {1, u"None"}};

inline constexpr NameTable kChipsetNames{
    {{0, u"i440fx"}, {1, u"q35"}},
    {0, u"i440fx"}};

// Each name joins a chipset and a firmware. This default is a Q35 one while `kChipsetNames`
// defaults to "i440fx", so do not derive one from the other.
inline constexpr NameTable kFirmwareNames{
    {{0, u"I440fxSeaBios"}, {1, u"Q35Ovmf"}, {2, u"Q35SeaBios"}, {3, u"Q35SecureBoot"}},
    {1, u"Q35Ovmf"}};

// The names look like numbers but are not the values: 1 stands for "2.0".
inline constexpr NameTable kTpmVersionNames{
    {{0, u"1.2"}, {1, u"2.0"}},
    {1, u"2.0"}};

inline constexpr NameTable kIommuModelNames{
    {{0, u"none"}, {1, u"virtio"}, {2, u"intel"}},
    {0, u"none"}};
// clang-format on

}  // namespace Resources::Virtual
