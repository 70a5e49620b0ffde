#include "framework/addon_impl.h"

#include "base/trace.h"
#include "framework/loader_client.h"

namespace Core {

void AddonImpl::AttachToHost(const AddonHostContext& context) {
  AddonLoaderProviderClient::SetInstance(context.provider);
  Common::SetTraceLevel(context.trace_level);
}

}  // namespace Core
