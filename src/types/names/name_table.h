#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Resources::Virtual {

// A value of an enumeration and its name.
struct NamePair {
  std::int32_t value;
  std::u16string_view name;
};

// The names of one enumeration; no value and no name stands in two rows. Tables are constants in headers, so one that
// nobody reads takes no room in the module and no time at load.
template <std::size_t kSize>
struct NameTable {
  constexpr NameTable(const NamePair (&pairs)[kSize], NamePair fallback)
      : rows(std::to_array(pairs)), default_entry(fallback) {}

  std::array<NamePair, kSize> rows;
  NamePair default_entry;  // Need not be one of the rows.
};

}  // namespace Resources::Virtual
