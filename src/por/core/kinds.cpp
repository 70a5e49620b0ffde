#include "por/core/kinds.h"

#include <string>

namespace Por::Util {

String GetValueKindName(ValueKind kind) {
  static constexpr const char* kNames[] = {
#define POR_KIND(Name, text, ...) text,
#include "por/core/kinds.def"
  };
  const auto index = static_cast<std::uint32_t>(kind);
  return Common::Widen(kind < ValueKind::Unknown ? kNames[index] : std::to_string(index));
}

}  // namespace Por::Util
