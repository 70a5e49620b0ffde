#include "por/core/errors.h"

#include "base/catalog.h"
#include "base/message_format.h"

namespace Por {
namespace {

Common::Error MakeErrorWithText(std::uint32_t code, const char16_t* text, const Common::ErrorLocation& location) {
  return {code, text, location, {{"TraceLevel", 1}}};
}

}  // namespace

Common::Error MakeError(const Common::ErrorType& type, const Common::ErrorLocation& location) noexcept {
  return MakeErrorWithText(type.code, Common::LookupMessage(type.message), location);
}

Common::Error MakeError(const Common::ErrorType& type, const Common::ErrorLocation& location,
                        const std::vector<String>& arguments) {
  const String text = Common::FormatMessageW(Common::LookupMessage(type.message), arguments);
  return MakeErrorWithText(type.code, text.c_str(), location);
}

Common::Error MakeError(const Common::ErrorType& type, const Common::ErrorLocation& location, const Title& name) {
  return MakeErrorWithText(type.code, FormatNameMessage(Common::LookupMessage(type.message), name).c_str(), location);
}

String FormatNameMessage(const char16_t* text, const Title& name) {
  return Util::FormatMessage(text, Common::Utf8ToUtf16String(name.Text()));
}

String Util::FormatMessage(const char16_t* text, const String& argument) {
  return Common::FormatMessageW(text ? text : u"", {argument});
}

Common::Error Construction::MakeNullUnitError(const Common::ErrorLocation& location) noexcept {
  return MakeError(Errors::NullUnit, location);
}

}  // namespace Por
