/*
 * Pairs the numeric values of disk-related enumerations with their names, one constant table for
 * each enumeration. The table size is deduced from the rows, so adding a row needs no count. The
 * last pair of a table is its default, written out a second time, so a renamed or renumbered
 * default row has to be changed in both places.
 */
#pragma once

#include "types/names/name_table.h"

// The names that describe a virtual machine's disks and where they lie.
namespace Resources::Virtual {

namespace DiskController {

inline constexpr char16_t kUnknown[] = u"Unknown";
inline constexpr char16_t kLsiLogic[] = u"LSILogic";
inline constexpr char16_t kLsiLogicSas[] = u"LSILogicSAS";
inline constexpr char16_t kBusLogic[] = u"BusLogic";
inline constexpr char16_t kParavirtual[] = u"Paravirtual";
inline constexpr char16_t kIde[] = u"IDE";
inline constexpr char16_t kSata[] = u"SATA";
inline constexpr char16_t kNvme[] = u"NVME";
inline constexpr char16_t kAutoScsi[] = u"AutoScsi";
inline constexpr char16_t kIbmVScsi[] = u"IbmVScsi";
inline constexpr char16_t kLsiSas1078[] = u"LsiSas1078";
// The hyphen belongs to this name, while `kVirtioScsiSingle` has none; a lookup by text needs the
// exact spelling.
inline constexpr char16_t kVirtioScsi[] = u"Virtio-Scsi";
inline constexpr char16_t kVirtioScsiSingle[] = u"VirtioScsiSingle";
inline constexpr char16_t kLsi53C895A[] = u"LSI53C895A";
inline constexpr char16_t kLsi53C810[] = u"LSI53C810";
inline constexpr char16_t kMegaRaidSas8708Em2[] = u"MegaRaidSas8708EM2";

}  // namespace DiskController

// clang-format off
inline constexpr NameTable kDiskControllerNames{
    {{0, DiskController::kUnknown}, {1, DiskController::kLsiLogic}, {2, DiskController::kLsiLogicSas},
     {3, DiskController::kBusLogic}, {4, DiskController::kParavirtual}, {5, DiskController::kIde},
     {6, DiskController::kSata}, {7, DiskController::kNvme}, {8, DiskController::kAutoScsi},
     {9, DiskController::kIbmVScsi}, {10, DiskController::kLsiSas1078}, {11, DiskController::kVirtioScsi},
     {12, DiskController::kVirtioScsiSingle}, {13, DiskController::kLsi53C895A}, {14, DiskController::kLsi53C810},
     {15, DiskController::kMegaRaidSas8708Em2}},
    {0, DiskController::kUnknown}};

// The default is SCSI, although the table has a row for an unknown bus.
inline constexpr NameTable kBusKindNames{
    {{0, u"BusIDE"}, {1, u"BusSCSI"}, {2, u"BusSATA"}, {3, u"BusNVME"}, {4, u"BusUnknown"}},
    {1, u"BusSCSI"}};

// Uses the same numbers as `kBusKindNames` but other texts and another default: 1 is "SCSI" here
// and "BusSCSI" there, and the default is 4, not 1.
inline constexpr NameTable kDiskInterfaceNames{
    {{0, u"IDE"}, {1, u"SCSI"}, {2, u"SATA"}, {3, u"NVME"}, {4, u"Unknown"}},
    {4, u"Unknown"}};

// Falls back to "DiskFixed", not to "DiskUnknown".
inline constexpr NameTable kDiskProvisioningNames{
    {{0, u"DiskDynamic"}, {1, u"DiskFixed"}, {2, u"DiskFixedEagerZeroed"}, {3, u"DiskUnknown"}},
    {1, u"DiskFixed"}};

inline constexpr NameTable kDiskIoModeNames{
    {{0, u"Native"}, {1, u"Threads"}, {2, u"IOUring"}},
    {0, u"Native"}};

inline constexpr NameTable kDiskCacheModeNames{
    {{0, u"None"}, {1, u"WriteThrough"}, {2, u"WriteBack"}, {3, u"Unsafe"}, {4, u"DirectSync"}},
    {0, u"None"}};

// The value 3 is not used, so a value is no index into the rows: `rows[3]` holds 4, "Vsan". Search
// by value.
inline constexpr NameTable kDatastoreKindNames{
    {{0, u"Local"}, {1, u"Nas"}, {2, u"Vmfs"}, {4, u"Vsan"}, {5, u"VmfsLocal"}, {6, u"VmfsRemote"}},
    {0, u"Local"}};

inline constexpr NameTable kStorageMediumNames{
    {{0, u"SSD"}, {1, u"HDD"}, {2, u"Unknown"}},
    {2, u"Unknown"}};
// clang-format on

}  // namespace Resources::Virtual
