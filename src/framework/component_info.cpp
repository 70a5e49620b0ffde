#include "framework/component_info.h"

namespace Core {
namespace {

constexpr Common::ErrorSource kSource{
    "enterprise/management_server/test/connectivity/xidl/tol_message_processor_common"};
constexpr std::uint32_t kUnknownMethod = 0xB9000C;

constexpr int kMessageProcessorId = 304;

template <int kId>
class ComponentInfoImpl;

template <>
class ComponentInfoImpl<kMessageProcessorId> final : public ComponentInfo {
 public:
  static const ComponentInfo& Instance() {
    static const ComponentInfoImpl kInstance;
    return kInstance;
  }

  int GetId() const override { return kMessageProcessorId; }
  int Reserved1() const override { return 0; }
  int Reserved3() const override { return 5; }
  int Reserved4() const override { return 1; }
  int Reserved5() const override { return 0; }

  Common::Error GetMethodInfo(int index, MethodInfo& method) const override {
    if (index != 1 && index != 2) return {kUnknownMethod, kSource.At("GetMethodInfo", 61)};
    method = {0, 2};
    return {};
  }
};

[[maybe_unused]] const bool kRegisteredAtLoad = [] {
  RegisterComponentInfo(ComponentInfoImpl<kMessageProcessorId>::Instance());
  return true;
}();

}  // namespace

ComponentInfoRegistry& ComponentInfoRegistry::Instance() {
  static ComponentInfoRegistry registry;
  return registry;
}

void ComponentInfoRegistry::Register(const ComponentInfo& info) {
  const Common::ScopedLock lock(mutex_);
  infos_[info.GetId()] = &info;
}

const ComponentInfo* ComponentInfoRegistry::Find(int id) const {
  const Common::ScopedLock lock(mutex_);
  const auto found = infos_.find(id);
  return found == infos_.end() ? nullptr : found->second;
}

void RegisterComponentInfo(const ComponentInfo& info) { ComponentInfoRegistry::Instance().Register(info); }

}  // namespace Core
