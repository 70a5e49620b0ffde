#include "base/dynamic_caster.h"

namespace Common {

void* DynamicCasterImpl::Cast(const char* type_name) {
  if (!type_name) return nullptr;
  const auto found = parts_.find(type_name);
  return found == parts_.end() ? nullptr : found->second;
}

}  // namespace Common
