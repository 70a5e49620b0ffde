#include "framework/loader_client.h"

#include <atomic>

#include "base/assertion.h"

namespace Core {
namespace {

constexpr Common::ErrorSource kSource{"enterprise/core/addons/impl/loader_provider_client"};
constexpr Common::ErrorType kNullLoaderUsed{0xC10001, Common::Message::NullAddonLoader};

class NullAddonLoader final : public AddonsLoader {
 public:
  Common::Error LoadModule() override { return {kNullLoaderUsed, kSource.At("LoadModule", 35)}; }
};

class NullAddonLoaderProvider final : public AddonLoaderProvider {
 public:
  std::shared_ptr<AddonsLoader> CreateLoader() override { return std::make_shared<NullAddonLoader>(); }
};

constinit NullAddonLoaderProvider null_provider;
constinit std::atomic<AddonLoaderProvider*> host_provider = nullptr;

}  // namespace

void AddonLoaderProviderClient::SetInstance(AddonLoaderProvider* provider) {
  const AddonLoaderProvider* const previous = host_provider.exchange(provider);
  Common::Verify(!previous || previous == provider,
                 R"(!"AddonLoaderProviderClient: global instance is being set more than once.")", kSource, 79);
}

AddonLoaderProvider& GetNullAddonLoaderProvider() { return null_provider; }

}  // namespace Core
