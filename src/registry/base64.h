#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "base/text.h"

// Base64 with the standard alphabet of RFC 4648.
namespace Common::Registry {

// Padded, and on one line.
String EncodeBase64(std::span<const std::uint8_t> bytes);

// Skips white space. Nothing for any other unit outside the alphabet, and for padding that is missing or misplaced.
std::optional<std::vector<std::uint8_t>> DecodeBase64(std::u16string_view text);

}  // namespace Common::Registry
