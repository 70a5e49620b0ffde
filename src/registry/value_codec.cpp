#include "registry/value_codec.h"

#include <algorithm>
#include <array>
#include <concepts>
#include <locale>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>

#include <boost/variant/apply_visitor.hpp>

#include "base/text_utilities.h"
#include "registry/base64.h"
#include "registry/errors.h"

namespace Common::Registry {
namespace {

constexpr char16_t kQuote = u'"';
constexpr char16_t kStringSeparator = u'\n';
constexpr char16_t kTypeSeparator = u';';
constexpr std::size_t kTypeDigits = 8;

String Encode(const String& string) { return string; }

String Encode(const std::vector<String>& strings) {
  String text;
  for (const String& string : strings) text += string + kStringSeparator;
  if (!text.empty()) text.pop_back();
  return text;
}

String Encode(std::uint64_t number) { return Widen(std::to_string(number)); }

String Encode(const std::vector<std::uint8_t>& bytes) { return EncodeBase64(bytes); }

String Encode(const RegistryTypedBinary& binary) {
  std::array<char16_t, kTypeDigits + 4> digits{};
  FormatHexW(digits.data(), binary.Type, 0);
  return String(digits.data(), kTypeDigits) + kTypeSeparator + EncodeBase64(binary.Data);
}

using Decoded = std::optional<RegistryValue>;

Decoded DecodeString(std::u16string_view text) { return String(text); }

Decoded DecodeStrings(std::u16string_view text) {
  std::vector<String> strings;
  std::size_t start = 0;
  do {
    const std::size_t end = std::min(text.find(kStringSeparator, start), text.size());
    strings.emplace_back(text.substr(start, end - start));
    start = end + 1;
  } while (start < text.size());
  return strings;
}

template <std::unsigned_integral Number>
Decoded DecodeNumber(std::u16string_view text) {
  std::istringstream stream(Narrow(text));
  // The process's locale is the agent's to choose.
  stream.imbue(std::locale::classic());
  Number number = 0;
  if (!(stream >> number) || !stream.eof()) return std::nullopt;
  return number;
}

Decoded DecodeBinary(std::u16string_view text) { return DecodeBase64(text); }

Decoded DecodeTypedBinary(std::u16string_view text) {
  std::uint64_t type = 0;
  if (text.find(kTypeSeparator) != kTypeDigits || !ParseUnsignedW(type, text.substr(0, kTypeDigits), 16)) {
    return std::nullopt;
  }
  std::optional<std::vector<std::uint8_t>> data = DecodeBase64(text.substr(kTypeDigits + 1));
  if (!data) return std::nullopt;
  return RegistryTypedBinary{static_cast<std::uint32_t>(type), std::move(*data)};
}

struct ValueType {
  std::u16string_view name;
  Decoded (*decode)(std::u16string_view text);
};

// In the order of the alternatives of `RegistryValue`.
constexpr std::array<ValueType, 6> kTypes{{
    {kStringType, DecodeString},
    {u"TMultiString", DecodeStrings},
    {u"Tdword", DecodeNumber<std::uint32_t>},
    {u"Tqword", DecodeNumber<std::uint64_t>},
    {u"TBinaryValue", DecodeBinary},
    {u"TTypedBinaryValue", DecodeTypedBinary},
}};

std::u16string_view Unquoted(std::u16string_view text) {
  const std::size_t first = text.find(kQuote);
  const std::size_t last = text.rfind(kQuote);
  return first == last ? text : text.substr(first + 1, last - first - 1);
}

}  // namespace

StoredValue Serialize(const RegistryValue& value) {
  const String text = boost::apply_visitor([](const auto& alternative) { return Encode(alternative); }, value);
  return {String(kTypes[static_cast<std::size_t>(value.which())].name), kQuote + text + kQuote};
}

Error Deserialize(const StoredValue& stored, RegistryValue& value) {
  const auto type = std::ranges::find(kTypes, stored.type, &ValueType::name);
  if (type == kTypes.end()) return {RegistryError::InvalidValueType, kSource.At("Deserialize", 1042)};
  Decoded decoded = type->decode(Unquoted(stored.text));
  if (!decoded) return {RegistryError::ReadValueFailed, kSource.At("Deserialize", 1043)};
  value = std::move(*decoded);
  return {};
}

}  // namespace Common::Registry
