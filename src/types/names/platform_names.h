#pragma once

#include <cstdint>

#include "types/names/name_table.h"

// The virtualization platforms.
namespace Resources::Virtual {

// A value of `kPlatformKindNames` and its place in a second, coarser numbering, which has no names.
struct PlatformMapping {
  std::int32_t platform;
  std::int32_t mapped;
};

// clang-format off
inline constexpr NamePair kPlatformKindNames[] = {
    {1, u"vmww"}, {2, u"vmwgsx"}, {3, u"vmwesx"}, {4, u"vmwvs"}, {6, u"msvs"}, {7, u"msvpc"}, {8, u"mshyperv"},
    {9, u"parallelsw"}, {13, u"xen"}, {17, u"kvm"}, {18, u"rhev"}, {19, u"oracle"}, {20, u"pcs"}, {22, u"azure"},
    {21, u"amazon"}, {23, u"hci"}, {24, u"kvmsrv"}, {25, u"scale"}, {26, u"ovirt"}, {27, u"veil"}, {28, u"gce"},
    {29, u"nutanix"}, {30, u"proxmox"}, {15, u"vbox"}, {31, u"ionos"}, {32, u"morpheus"}, {10, u""}};

inline constexpr PlatformMapping kPlatformMappings[] = {
    {1, 0}, {3, 1}, {4, 2}, {6, 4}, {7, 3}, {8, 5}, {9, 6}, {13, 7}, {19, 7}, {21, 7}, {17, 8}, {24, 13}, {18, 9},
    {20, 10}, {22, 11}, {23, 12}, {25, 14}, {26, 15}, {27, 16}, {28, 17}, {29, 18}, {30, 19}, {15, 20}, {31, 21},
    {32, 22}, {10, 23}};
// clang-format on

}  // namespace Resources::Virtual
