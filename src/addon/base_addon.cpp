/*
 * Gives a host add-on its scripts from the resources and its guest data from zip archives whose
 * paths the settings hold. The constructor merely stores names, and the lookups happen when a
 * script or an archive is asked for.
 */
#include "addon/base_addon.h"

#include <utility>

#include "addon/guest_data.h"
#include "resource/application.h"

namespace AppBackup {
namespace {

// An empty name stands for no script and never reaches the resources.
std::string LoadScriptResource(const std::string& name) { return name.empty() ? std::string() : GetResourceData(name); }

}  // namespace

// registry_value64_ is made from registry_value32_, so the class must declare it after that one.
// The key and the script names are kept as pointers, which is why their texts must be static.
RuvoBaseHostAddOn::RuvoBaseHostAddOn(std::string name, std::int32_t value, std::string application_id,
                                     String display_name, const AddonResourceNames& resources)
    : AddOnImplBase(std::move(name), value),
      registry_key_(resources.registry_key),
      registry_value32_(resources.registry_value),
      registry_value64_(registry_value32_ + "64"),
      application_id_(std::move(application_id)),
      display_name_(std::move(display_name)),
      windows_script_(resources.windows_script),
      linux_script_(resources.linux_script) {}

std::string RuvoBaseHostAddOn::GetScript(std::uint32_t kind) const {
  switch (kind) {
    case AppAware::kWindowsScript:
      return LoadScriptResource(windows_script_);
    case AppAware::kLinuxScript:
      return LoadScriptResource(linux_script_);
    // An unknown kind looks to the caller like a script that does not exist.
    default:
      return {};
  }
}

std::unique_ptr<i_dir> RuvoBaseHostAddOn::OpenGuestData32() { return OpenZip(GuestDataPath(/*is64=*/false)); }

std::unique_ptr<i_dir> RuvoBaseHostAddOn::OpenGuestData64() { return OpenZip(GuestDataPath(/*is64=*/true)); }

String RuvoBaseHostAddOn::GuestDataPath(bool is64) const {
  return ReadGuestDataPath(registry_key_, is64 ? registry_value64_ : registry_value32_);
}

}  // namespace AppBackup
