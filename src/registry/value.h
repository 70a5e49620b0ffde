#pragma once

#include <cstdint>
#include <vector>

#include <boost/variant/variant.hpp>

#include "base/text.h"

namespace Common {

// Bytes with a type number whose meaning is the caller's.
struct RegistryTypedBinary {
  bool operator==(const RegistryTypedBinary&) const = default;

  std::uint32_t Type = 0;
  std::vector<std::uint8_t> Data;
};

// What a setting holds; by default the empty string.
using RegistryValue = boost::variant<String, std::vector<String>, std::uint32_t, std::uint64_t,
                                     std::vector<std::uint8_t>, RegistryTypedBinary>;

}  // namespace Common
