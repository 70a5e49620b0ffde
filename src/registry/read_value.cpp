#include "registry/read_value.h"

#include <utility>

#include <boost/variant/get.hpp>

#include "registry/errors.h"
#include "registry/registry.h"

namespace {

constexpr Common::ErrorSource kSource{R"(core\include\common\registry\helpers)"};

}  // namespace

Common::Error RegistryReadValue(RegistryRoot root, const char16_t* path, const char16_t* value_name, String& value,
                                bool option, const Common::RegistryFolders& folders) {
  Common::RegistryValue stored;
  if (Common::Error error = Common::RegistryReadValueVariant(root, path, value_name, stored, option, folders)) {
    return error;
  }
  String* const text = boost::get<String>(&stored);
  if (!text) return {RegistryError::TypeMismatch, kSource.At("RegistryReadValue", 103)};
  value = std::move(*text);
  return {};
}
