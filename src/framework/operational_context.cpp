#include "framework/operational_context.h"

#include "base/tls.h"
#include "base/trace.h"

namespace Core {
namespace {

constexpr Common::ErrorSource kSource{"enterprise/core/workers/operational_context_accessor_impl"};
constexpr std::uint32_t kContextRefused = 0xB70008;

Common::Tls::Slot<OperationalContext>& CurrentContext() {
  static Common::Tls::Slot<OperationalContext> slot;
  return slot;
}

}  // namespace

bool GetOperationalContext(OperationalContext*& context, int version) {
  if (version != kOperationalContextVersion) return false;
  context = CurrentContext().Get();
  return true;
}

bool SetOperationalContext(OperationalContext* context, int version) {
  return version == kOperationalContextVersion && CurrentContext().Set(context);
}

OperationalContext* OperationalContextAccessorImpl::GetContext() const {
  OperationalContext* context = nullptr;
  if (!GetOperationalContext(context, kOperationalContextVersion)) {
    Common::TraceError(1, {kContextRefused, kSource.At("GetContext", 46)});
  }
  return context;
}

}  // namespace Core
