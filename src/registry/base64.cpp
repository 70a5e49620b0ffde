#include "registry/base64.h"

namespace Common::Registry {
namespace {

constexpr std::u16string_view kAlphabet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::u16string_view kWhiteSpace = u"\t\n\r ";
constexpr char16_t kPadding = u'=';
constexpr std::size_t kGroupSize = 4;
constexpr std::size_t kMaxPadding = 2;

}  // namespace

String EncodeBase64(std::span<const std::uint8_t> bytes) {
  String text;
  std::size_t bits = 0;
  unsigned unwritten = 0;  // How many of the lowest `bits`.
  for (const std::uint8_t byte : bytes) {
    bits = bits << 8 | byte;
    for (unwritten += 8; unwritten >= 6; unwritten -= 6) text += kAlphabet[bits >> (unwritten - 6) & 0x3F];
  }
  if (unwritten > 0) text += kAlphabet[bits << (6 - unwritten) & 0x3F];
  while (text.size() % kGroupSize != 0) text += kPadding;
  return text;
}

std::optional<std::vector<std::uint8_t>> DecodeBase64(std::u16string_view text) {
  std::vector<std::uint8_t> bytes;
  std::size_t bits = 0;
  unsigned unwritten = 0;
  std::size_t digits = 0;
  std::size_t padding = 0;
  for (const char16_t unit : text) {
    if (kWhiteSpace.find(unit) != kWhiteSpace.npos) continue;
    if (unit == kPadding) {
      ++padding;
      continue;
    }
    const std::size_t digit = kAlphabet.find(unit);
    if (digit == kAlphabet.npos || padding > 0) return std::nullopt;
    ++digits;
    bits = bits << 6 | digit;
    for (unwritten += 6; unwritten >= 8; unwritten -= 8) {
      bytes.push_back(static_cast<std::uint8_t>(bits >> (unwritten - 8)));
    }
  }
  if (padding > kMaxPadding || (digits + padding) % kGroupSize != 0) return std::nullopt;
  return bytes;
}

}  // namespace Common::Registry
