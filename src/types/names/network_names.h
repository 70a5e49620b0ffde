#pragma once

#include "types/names/name_table.h"

// The names of a virtual machine's network adapters. The tables do not agree on the value of a name.
namespace Resources::Virtual {

// clang-format off
inline constexpr NameTable kNumberedAdapterModelNames{
    {{0, u"0"}, {1, u"1"}},
    {1, u"1"}};

inline constexpr NameTable kVirtioFamilyAdapterModelNames{
    {{1, u"RTL"}, {2, u"E1000"}, {3, u"VIRTIO"}, {4, u"PCNet32"}},
    {3, u"VIRTIO"}};

inline constexpr NameTable kVmxNetFamilyAdapterModelNames{
    {{1, u"E1000"}, {6, u"E1000E"}, {2, u"VMXNet"}, {3, u"VMXNet2"}, {4, u"VMXNet3"}, {5, u"PCNet32"}, {7, u"VRDMA"}},
    {0, u"Unknown"}};

// The models of all three families.
inline constexpr NamePair kNetworkAdapterKindNames[] = {
    {1, u"E1000"}, {12, u"E1000E"}, {8, u"RTL"}, {9, u"VIRTIO"}, {2, u"VMXNet"}, {3, u"VMXNet2"}, {4, u"VMXNet3"},
    {5, u"PCNet32"}, {11, u"VRDMA"}, {6, u"0"}, {7, u"1"}};
// clang-format on

}  // namespace Resources::Virtual
