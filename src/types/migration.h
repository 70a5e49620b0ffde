#pragma once

#include "types/registered_type.h"
#include "types/structures.h"

// The release of a disk that is attached to a virtual machine.
namespace MigrationManagement {

// clang-format off
struct ReleaseAttachedDiskParameters final : Por::RegisteredType<ReleaseAttachedDiskParameters> {
  using RegisteredType::RegisteredType;
  static constexpr char16_t kName[] = u"MigrationManagement::ReleaseAttachedDiskParameters";
  static constexpr Row kProperties[] = {{"AttachedDisk", Por::Serialized<Resources::Virtual::AttachedDisk>}};
};

struct ReleaseAttachedDiskResult final : Por::RegisteredType<ReleaseAttachedDiskResult> {
  using RegisteredType::RegisteredType;
  static constexpr char16_t kName[] = u"MigrationManagement::ReleaseAttachedDiskResult";
};
// clang-format on

}  // namespace MigrationManagement
