#include "resource/application.h"

#include <utility>

#include "base/catalog.h"
#include "base/error.h"
#include "resource/localized.h"
#include "resource/string_table.h"

namespace {

constexpr Common::ErrorSource kSource{"enterprise/applications/common/src/file/resources"};
constexpr Common::ErrorType kLoadFailed{0x15D015C, Common::Message::ResourceLoadFailed};

[[noreturn]] void ThrowLoadFailed(const Common::ErrorLocation& location, const std::string& name) {
  throw Common::Error(location, kLoadFailed.code, Common::LookupMessage(kLoadFailed.message), name.c_str());
}

}  // namespace

std::optional<String> Common::FindStringResource(const std::string& name) {
  if (const char16_t* const text = LookupResourceString(name)) return text;
  return std::nullopt;
}

String GetStringResource(const std::string& name) {
  std::optional<String> text = Common::FindStringResource(name);
  if (!text) ThrowLoadFailed(kSource.At("GetStringResource", 22), name);
  return std::move(*text);
}

std::string GetResourceData(const std::string& name) {
  const std::optional<String> text = Common::FindStringResource(name);
  if (!text) ThrowLoadFailed(kSource.At("GetResourceData", 35), name);

  const std::string file_name = Common::Utf16ToUtf8String(*text);
  std::optional<std::string> bytes = Common::ReadResourceFile(file_name);
  if (!bytes) ThrowLoadFailed(kSource.At("GetResourceData", 41), file_name);
  return std::move(*bytes);
}
