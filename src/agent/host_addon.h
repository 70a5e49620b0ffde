#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "agent/guest_system.h"
#include "agent/services.h"
#include "base/guid.h"
#include "base/text.h"
#include "file/dir.h"

namespace AppAware {

// Kinds of script for `HostAddon::GetScript`.
inline constexpr std::uint32_t kWindowsScript = 0;
inline constexpr std::uint32_t kLinuxScript = 1;

// An add-on for one application in the guests. Failures are thrown as `Common::Error`.
// The const operations may run on several threads at once, but not beside `Initialize`.
class HostAddon {
 public:
  virtual ~HostAddon() = default;

  // Prepares for the guest `resource_id`. `services` may be null; its client outlives the add-on's use of it.
  virtual void Initialize(Services* services, const Guid& resource_id) = 0;
  virtual std::string GetApplicationId() const = 0;
  virtual String GetDisplayName() const = 0;

  // The script that, run in a guest, prints the ids of the applications there. Empty when there is none of that kind.
  virtual std::string GetScript(std::uint32_t kind) const = 0;

  // The files to place in a guest before its backup. One call at a time.
  virtual std::unique_ptr<i_dir> OpenGuestData32() = 0;
  virtual std::unique_ptr<i_dir> OpenGuestData64() = 0;

  // Whether a guest in which the script printed `detected_ids` is one for this add-on.
  virtual bool CallbackSuitable(const std::vector<std::string>& detected_ids) const = 0;
  // Called after the guest's backup.
  virtual void Callback(GuestSystemPtr guest) const = 0;
};

}  // namespace AppAware
