#include "addon/guest_data.h"

#include <string_view>
#include <utility>

#include "addon/log.h"
#include "base/text_utilities.h"
#include "file/checks.h"
#include "file/posix/current_dir.h"
#include "file/zip/reader.h"
#include "file/zip/writer.h"
#include "registry/read_value.h"
#include "resource/application.h"

namespace AppBackup {
namespace {

constexpr Common::ErrorSource kSource{"enterprise/applications/ruvo_addon_base/host/base_addon"};

constexpr char16_t kDebugEntry[] = u"debug.txt";
constexpr std::string_view kDebugText = "debug";

bool IsUsable(const file_object* object) { return object && !object->HasError(); }

bool AddDebugEntry(zipw_file& archive) {
  std::unique_ptr<o_file> entry(archive.Create(kDebugEntry));
  if (!IsUsable(entry.get())) return false;
  const bool written = WriteAll(*entry, kDebugText.data(), kDebugText.size());
  // Only now is the entry completed, and the archive knows how that went.
  entry.reset();
  return written && !archive.HasError();
}

}  // namespace

String ReadGuestDataPath(const std::string& key_resource, const std::string& value_resource) {
  const String key = GetStringResource(key_resource);
  const String value = GetStringResource(value_resource);
  String path;
  if (const Common::Error error = RegistryReadValue(HKEY_LOCAL_MACHINE, key.c_str(), value.c_str(), path, false)) {
    ThrowErrorCopy(error);
  }
  return path;
}

std::unique_ptr<i_dir> OpenZip(const String& path) {
  const std::unique_ptr<rio_dir> dir = OpenCurrentDir();
  EnsureValidFile(kSource.At("OpenZip", 42), dir.get());
  std::unique_ptr<ri_file> file = OpenIOrThrow(kSource.At("OpenZip", 42), *dir, path.c_str(), /*no_lock=*/false);
  EnsureValidFile(kSource.At("OpenZip", 43), file.get());
  std::unique_ptr<si_dir> archive = OpenZipReader(std::move(file));
  EnsureValidFile(kSource.At("OpenZip", 45), archive.get());
  return archive;
}

void UpdateDebugEntry(const String& path, const char* function) {
  const std::unique_ptr<rio_dir> dir = OpenCurrentDir();
  EnsureValidFile(kAddonSource.At("SetDebugPlaceholder", 75), dir.get());
  std::unique_ptr<rio_file> file(dir->OpenIO(path.c_str(), /*no_lock=*/false));
  if (!IsUsable(file.get())) {
    return LogWithLineTag(LogLevel::Error, kAddonSource.At(function, 86),
                          "[WebCP] RuvoWebCPHostAddOn::SetDebugPlaceholder failed to open zipFile");
  }
  const std::unique_ptr<zipw_file> archive = OpenZipWriter(std::move(file));
  if (!IsUsable(archive.get())) {
    return LogWithLineTag(LogLevel::Error, kAddonSource.At(function, 92),
                          "[WebCP] RuvoWebCPHostAddOn::SetDebugPlaceholder failed to open writeZipFile");
  }

  if (Common::GetEnvW(u"WEBCP_HPAGENT_DEBUG").empty()) {
    // Usually there is nothing to remove, so a failure is no news.
    archive->Remove(kDebugEntry);
  } else if (!AddDebugEntry(*archive)) {
    LogWithLineTag(LogLevel::Error, kAddonSource.At(function, 103),
                   "[WebCP] RuvoWebCPHostAddOn::SetDebugPlaceholder failed to create debugPlaceholder");
  }
}

}  // namespace AppBackup
