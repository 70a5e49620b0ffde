#pragma once

#include "agent/addon_loader.h"

namespace Core {

// The module's one slot for the host's loader provider.
class AddonLoaderProviderClient {
 public:
  // Safe from any thread. Replacing one provider with another raises an assertion: a module has one host.
  static void SetInstance(AddonLoaderProvider* provider);
};

// The module's own provider, whose loaders refuse to load.
AddonLoaderProvider& GetNullAddonLoaderProvider();

}  // namespace Core
