// The two hosting-panel add-ons, and the one function that the module exports.

#include <algorithm>
#include <memory>
#include <string>

#include "addon/base_addon.h"
#include "addon/guest_data.h"
#include "addon/guest_logs.h"
#include "addon/host_name.h"
#include "addon/log.h"
#include "addon/report.h"
#include "addon/vm_executer.h"
#include "agent/addon.h"
#include "base/assertion.h"

namespace {

struct Panel {
  const char* addon_name;
  const char* application_id;  // As the detection script prints it.
  const char16_t* display_name;
};

// LoadAddons registers one add-on for each row, in this order. The add-ons differ in these texts
// alone.
constexpr Panel kPanels[] = {
    {"RuvoCPanelHostAddOn", "8F0372E1-9FED-42C3-8F8D-664FDD223C5E", u"cPanel"},
    {"RuvoPleskHostAddOn", "7D420DD3-F162-4036-98EC-B56C283A57DB", u"Plesk"},
};

constexpr std::int32_t kAddonValue = 1;

// Shared by both panels. With no Windows script, GetScript returns an empty text for that kind.
// The 64-bit guest data are found under ruvo_webcp_addon_data_value64.
constexpr AppBackup::AddonResourceNames kResources{
    .windows_script = "",
    .linux_script = "hosting_panels_detection_script",
    .registry_key = "ruvo_webcp_addon_data_key",
    .registry_value = "ruvo_webcp_addon_data_value",
};

// One class serves both panels. Initialize has to run before Callback, which without a client
// collects the events but sends nothing.
class RuvoWebCPHostAddOn final : public AppBackup::RuvoBaseHostAddOn {
 public:
  explicit RuvoWebCPHostAddOn(const Panel& panel)
      : RuvoBaseHostAddOn(panel.addon_name, kAddonValue, panel.application_id, panel.display_name, kResources) {}

  void Initialize(AppAware::Services* services, const Guid& resource_id) override {
    // Returns before anything is set, so the members keep their former values.
    if (!services) {
      return LogWithLineTag(LogLevel::Error, kAddonSource.At(__PRETTY_FUNCTION__, 120),
                            "[WebCP] RuvoWebcpHostAddOn::Initialize services are null");
    }
    // Kept for later callbacks but not owned, so the client must outlive its use there.
    client_ = services->GetClient();
    resource_id_ = Common::GuidToString(resource_id);
    // The guest's own name is preferred, then that of this machine. If both are empty a warning is
    // logged, and reports still go out with an empty host name.
    host_name_ = GetVmHostname(resource_id_);
    if (host_name_.empty()) host_name_ = GetLocalHostname();
    if (host_name_.empty()) {
      LogWithLineTag(LogLevel::Warning, kAddonSource.At(__PRETTY_FUNCTION__, 135),
                     "[WebCP] RuvoWebcpHostAddOn::Initialize failed to get hostname for resource %s",
                     resource_id_.c_str());
    }
  }

  std::unique_ptr<i_dir> OpenGuestData32() override {
    // Comes before the opening, so the archive is opened after the update of its debug entry.
    SetDebugPlaceholder(/*is64=*/false);
    return RuvoBaseHostAddOn::OpenGuestData32();
  }

  std::unique_ptr<i_dir> OpenGuestData64() override {
    SetDebugPlaceholder(/*is64=*/true);
    return RuvoBaseHostAddOn::OpenGuestData64();
  }

  bool CallbackSuitable(const std::vector<std::string>& detected_ids) const override {
    // Compares whole IDs, case included, so a detected ID must match the one in kPanels exactly.
    return std::ranges::find(detected_ids, GetApplicationId()) != detected_ids.end();
  }

  // Returns no result: a null guest, a failed start, an empty log or a missing client is logged,
  // and nothing is sent.
  void Callback(AppAware::GuestSystemPtr guest) const override {
    if (!guest) {
      return LogWithLineTag(LogLevel::Warning, kAddonSource.At(__PRETTY_FUNCTION__, 158),
                            "[WebCP] RuvoWebcpHostAddOn Guest tool is null. ZELP reports will not be sent");
    }
    // Takes over the pointer, so `guest` must not be used below.
    VmExecuter executer(std::move(guest));
    // The error converts to true on failure, and its scope ends with this block.
    if (const Common::Error error = executer.Init()) {
      return LogWithLineTag(LogLevel::Warning, kAddonSource.At(__PRETTY_FUNCTION__, 165),
                            "[WebCP] RuvoWebcpHostAddOn VmExecuter init failed. ZELP reports will not be sent: %s",
                            GetRootCauseMessage(error).c_str());
    }

    // Collected before the client is checked, so if both are missing the log mentions just the
    // empty events.
    const std::string events = CollectGuestLogs(executer, __PRETTY_FUNCTION__);
    if (events.empty()) {
      LogWithLineTag(LogLevel::Error, kAddonSource.At(__PRETTY_FUNCTION__, 188),
                     "[WebCP] RuvoWebcpHostAddOn::Callback got empty events log from Backup");
    } else if (!client_) {
      LogWithLineTag(LogLevel::Error, kAddonSource.At(__PRETTY_FUNCTION__, 194),
                     "[WebCP] RuvoWebcpHostAddOn::Callback failed to send Backup events report");
    } else {
      AppBackup::WebCP::SendZelpReports(*client_, events, resource_id_, host_name_);
    }
  }

 private:
  // Reads the path from the settings, whose error leaves here before any archive is opened. The
  // base class then reads the path a second time.
  void SetDebugPlaceholder(bool is64) { AppBackup::UpdateDebugEntry(GuestDataPath(is64), __PRETTY_FUNCTION__); }

  // Null until Initialize has been given services, hence the check in Callback.
  const KavecoreClient::Client* client_ = nullptr;  // The agent's.
  std::string resource_id_;
  std::string host_name_;
};

}  // namespace

void LoadAddons(AddonRegistrar* registrar) {
  // Without a registrar no add-on is made.
  if (!Common::Verify(registrar != nullptr, "registrar", kAddonSource, 214)) return;
  for (const Panel& panel : kPanels) {
    // Typed as the base class because Register gets the pointer variable itself. Whatever Register
    // leaves in it is freed at the end of the turn.
    std::unique_ptr<Core::Addon> addon = std::make_unique<RuvoWebCPHostAddOn>(panel);
    registrar->Register(addon);
  }
}
