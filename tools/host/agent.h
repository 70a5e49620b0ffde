#pragma once

#include <filesystem>

#include "agent/addon.h"
#include "agent/services.h"
#include "base/guid.h"

namespace Host {

// Takes the module's add-ons through the backup of the guest whose root is `guest_folder`, and prints each step.
// Failures are thrown. The add-ons are gone when it returns.
void BackUpGuest(decltype(&LoadAddons) load_addons, AppAware::Services& services,
                 const std::filesystem::path& guest_folder, const Guid& resource_id);

}  // namespace Host
