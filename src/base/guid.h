#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace Common {

struct LittleEndian;

template <typename ByteOrder>
struct GuidTemplate {
  std::uint32_t data1 = 0;
  std::uint16_t data2 = 0;
  std::uint16_t data3 = 0;
  std::array<std::uint8_t, 8> data4{};

  bool operator==(const GuidTemplate&) const = default;
};

}  // namespace Common

using Guid = Common::GuidTemplate<Common::LittleEndian>;

namespace Common {

// The text form is 01234567-89AB-CDEF-0123-456789ABCDEF: upper case, no braces. This size counts its NUL.
inline constexpr std::size_t kGuidTextSize = 37;

void FormatGuid(std::span<char, kGuidTextSize> out, const Guid& guid);
std::string GuidToString(const Guid& guid);

// Reads the text form in either case and ignores what follows it. On failure `guid` stays as it was.
bool ParseGuid(Guid& guid, const char* text);

}  // namespace Common
