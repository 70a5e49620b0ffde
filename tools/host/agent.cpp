#include "agent.h"

#include <cstdlib>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "agent/host_addon.h"
#include "base/text_utilities.h"
#include "file/checks.h"
#include "file/posix/current_dir.h"
#include "file/posix/name_codec.h"
#include "system/run_command.h"

namespace Host {
namespace {

using AppAware::HostAddon;
using Common::Utf16ToUtf8String;

constexpr Common::ErrorSource kSource{"tools/host"};

constexpr std::uint32_t kLinuxOs = 4;
constexpr std::int32_t kTraceLevel = 2;

class Registrar final : public AddonRegistrar {
 public:
  void Register(std::unique_ptr<Core::Addon>& addon) override { addons.push_back(std::move(addon)); }

  std::vector<std::unique_ptr<Core::Addon>> addons;
};

class FolderGuest final : public AppAware::GuestSystem {
 public:
  explicit FolderGuest(const std::filesystem::path& root) : root_(FileNameToUnicode(root.native())) {}

  std::unique_ptr<rio_dir> OpenDirectory(const String& path) override {
    return std::unique_ptr<rio_dir>(OpenCurrentDir()->OpenDir((root_ + path).c_str()));
  }
  AppAware::GuestOsInfo GetOsInfo() override { return {kLinuxOs}; }

 private:
  String root_;
};

bool IsDetected(const HostAddon& addon, const std::filesystem::path& guest_folder) {
  const char* const own_path = std::getenv("PATH");
  const std::string search_path = "PATH=" + (guest_folder / "bin").native() + ":" + (own_path ? own_path : "/usr/bin");
  std::string output;
  if (RunCommandAndReadOutput(output, addon.GetScript(AppAware::kLinuxScript), LoaderVariables::Remove,
                              {search_path}) != 0) {
    throw std::runtime_error("the detection script failed");
  }
  const std::vector<std::string_view> lines = Common::SplitNonEmpty(output, '\n');
  return addon.CallbackSuitable({lines.begin(), lines.end()});
}

void ListGuestData(HostAddon& addon) {
  const std::unique_ptr<i_dir> archive = addon.OpenGuestData64();
  const std::unique_ptr<i_dir::iterator> entry(archive->GetIterator());
  EnsureOpenedChild(kSource.At("ListGuestData", 1), entry.get(), *archive);
  for (; !entry->HasError(); entry->Next()) {
    std::cout << "  " << Utf16ToUtf8String(entry->GetName()) << ", " << entry->GetSize() << " bytes\n";
  }
  if (entry->LastError().Code() != FileError::EndOfFile.code) ThrowErrorCopy(entry->LastError());
}

}  // namespace

void BackUpGuest(decltype(&LoadAddons) load_addons, AppAware::Services& services,
                 const std::filesystem::path& guest_folder, const Guid& resource_id) {
  Registrar registrar;
  load_addons(&registrar);

  std::vector<HostAddon*> addons;
  for (const std::unique_ptr<Core::Addon>& registered : registrar.addons) {
    HostAddon* const addon = Common::CastTo<HostAddon>(*registered);
    if (!addon) throw std::runtime_error(registered->GetName() + " is no host add-on");
    std::cout << "Registered " << registered->GetName() << ", application " << addon->GetApplicationId() << '\n';
    registered->AttachToHost({nullptr, kTraceLevel});
    addon->Initialize(&services, resource_id);
    addons.push_back(addon);
  }

  for (HostAddon* const addon : addons) {
    const std::string panel = Utf16ToUtf8String(addon->GetDisplayName());
    const bool detected = IsDetected(*addon, guest_folder);
    std::cout << panel << (detected ? ": detected\n" : ": not detected\n");
    if (!detected) continue;
    std::cout << panel << ": guest data, from the archive that the settings name\n";
    ListGuestData(*addon);
    std::cout << panel << ": callback after the backup\n";
    addon->Callback(std::make_shared<FolderGuest>(guest_folder));
  }
}

}  // namespace Host
