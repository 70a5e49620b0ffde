#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "agent/host_addon.h"
#include "framework/addon_impl.h"

namespace AppBackup {

// Names in the string table of the resources. The texts are static.
struct AddonResourceNames {
  const char* windows_script;  // Empty for none, like the next.
  const char* linux_script;
  const char* registry_key;
  const char* registry_value;  // For 32-bit guests; with "64" behind it, for 64-bit guests.
};

// A host add-on whose scripts are resources and whose guest data are zip archives that the settings name.
// On its own it suits no guest.
class RuvoBaseHostAddOn : public Core::AddOnImplBase<AppAware::HostAddon> {
 public:
  RuvoBaseHostAddOn(std::string name, std::int32_t value, std::string application_id, String display_name,
                    const AddonResourceNames& resources);

  void Initialize(AppAware::Services*, const Guid&) override {}
  std::string GetApplicationId() const override { return application_id_; }
  String GetDisplayName() const override { return display_name_; }
  std::string GetScript(std::uint32_t kind) const override;
  std::unique_ptr<i_dir> OpenGuestData32() override;
  std::unique_ptr<i_dir> OpenGuestData64() override;
  bool CallbackSuitable(const std::vector<std::string>&) const override { return false; }
  void Callback(AppAware::GuestSystemPtr) const override {}

 protected:
  // Reads the settings anew at each call, and throws their error.
  String GuestDataPath(bool is64) const;

 private:
  const char* registry_key_;
  std::string registry_value32_;
  std::string registry_value64_;
  std::string application_id_;
  String display_name_;
  const char* windows_script_;
  const char* linux_script_;
};

}  // namespace AppBackup
