#include "resource/catalog_file.h"

#include <atomic>
#include <string_view>

#include "base/catalog.h"
#include "base/scope_exit.h"
#include "resource/language_change.h"
#include "resource/localized.h"

namespace Common {
namespace {

constexpr std::string_view kCatalogFile = "webcp_ruvo_host_addon.msg";

constinit std::atomic<bool> loaded = false;

[[maybe_unused]] const bool kLoaderIsSet = (SetCatalogLoader(EnsureMessageCatalog), true);

}  // namespace

void EnsureMessageCatalog() {
  if (loaded) return;
  AddLanguageChangeCallback(ReloadMessageCatalog);
  static const ScopeExit unregister_at_exit(UnregisterCatalogReload);
}

void LoadMessageCatalog() { InstallMessageCatalog(ReadResourceFile(kCatalogFile).value_or("")); }

void ReloadMessageCatalog() {
  // There is one attempt, whatever comes of it.
  const ScopeExit finish([] {
    loaded = true;
    SetCatalogLoader(nullptr);
  });
  LoadMessageCatalog();
}

void UnregisterCatalogReload() { RemoveLanguageChangeCallback(ReloadMessageCatalog); }

}  // namespace Common
