#include "base/guid.h"

#include <algorithm>
#include <cstdio>

#include "base/assertion.h"

namespace Common {
namespace {

constexpr ErrorSource kSource{"core/common/guid"};

constexpr char kFormat[] = "%08X-%04hX-%04hX-%02X%02X-%02X%02X%02X%02X%02X%02X";
constexpr int kFields = 11;

}  // namespace

void FormatGuid(std::span<char, kGuidTextSize> out, const Guid& guid) {
  const auto& tail = guid.data4;
  std::snprintf(out.data(), out.size(), kFormat, guid.data1, guid.data2, guid.data3, tail[0], tail[1], tail[2], tail[3],
                tail[4], tail[5], tail[6], tail[7]);
}

std::string GuidToString(const Guid& guid) {
  std::array<char, kGuidTextSize> text{};
  FormatGuid(text, guid);
  return text.data();
}

bool ParseGuid(Guid& guid, const char* text) {
  if (!Verify(text != nullptr, "t", kSource, 42)) return false;
  Guid parsed;
  std::array<unsigned, 8> tail{};
  if (std::sscanf(text, kFormat, &parsed.data1, &parsed.data2, &parsed.data3, &tail[0], &tail[1], &tail[2], &tail[3],
                  &tail[4], &tail[5], &tail[6], &tail[7]) != kFields) {
    return false;
  }
  std::ranges::transform(tail, parsed.data4.begin(), [](unsigned field) { return static_cast<std::uint8_t>(field); });
  guid = parsed;
  return true;
}

}  // namespace Common
