#include "base/text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace Common {
namespace {

constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char16_t kHighSurrogate = 0xD800;
constexpr char16_t kLowSurrogate = 0xDC00;

constexpr bool IsHighSurrogate(char32_t unit) { return (unit & 0xFC00) == kHighSurrogate; }
constexpr bool IsLowSurrogate(char32_t unit) { return (unit & 0xFC00) == kLowSurrogate; }

constexpr char16_t HighSurrogateOf(char32_t value) {
  return static_cast<char16_t>(kHighSurrogate | (value - kFirstSupplementary) >> 10);
}
constexpr char16_t LowSurrogateOf(char32_t value) { return static_cast<char16_t>(kLowSurrogate | (value & 0x3FF)); }

class Utf8Decoder {
 public:
  explicit Utf8Decoder(std::string_view bytes)
      : next_(reinterpret_cast<const std::uint8_t*>(bytes.data())), end_(next_ + bytes.size()) {}

  bool Done() const { return next_ == end_; }
  bool Valid() const { return valid_; }

  // Decodes the next stretch of the input. The result lives until the next call.
  std::u16string_view DecodeSome() {
    const std::uint8_t* in = next_;
    const std::uint8_t* const stop = in + std::min(kStretch, end_ - in);
    char16_t* out = units_.data();
    while (in < stop) {
      if (*in >= 0x80) {
        DecodeSequence(in, out);
      } else if (stop - in >= kWord && IsAsciiWord(in)) {
        CopyAsciiWord(in, out);
      } else {
        *out++ = *in++;
      }
    }
    next_ = in;
    return {units_.data(), out};
  }

 private:
  static constexpr std::ptrdiff_t kStretch = 2048;
  static constexpr std::ptrdiff_t kWord = sizeof(std::uint64_t);

  static bool IsAsciiWord(const std::uint8_t* in) {
    std::uint64_t word = 0;
    std::memcpy(&word, in, kWord);
    return (word & 0x8080808080808080) == 0;
  }

  static void CopyAsciiWord(const std::uint8_t*& in, char16_t*& out) {
    // A copy of its own tells the compiler that input and output do not overlap, so it widens all bytes at once.
    std::array<std::uint8_t, kWord> bytes{};
    std::memcpy(bytes.data(), in, kWord);
    out = std::copy(bytes.begin(), bytes.end(), out);
    in += kWord;
  }

  // True when `in` stands on the lead byte of a whole sequence of `kLength` bytes.
  template <int kLength>
  bool IsSequence(const std::uint8_t* in) const {
    constexpr int kLeadMask = 0xFF80 >> kLength & 0xFF;
    if ((in[0] & kLeadMask) != (kLeadMask << 1 & 0xFF) || end_ - in < kLength) return false;
    for (int i = 1; i < kLength; ++i) {
      if ((in[i] & 0xC0) != 0x80) return false;
    }
    return true;
  }

  template <int kLength>
  char32_t TakeSequence(const std::uint8_t*& in, char32_t shortest) {
    char32_t value = *in++ & (0x7Fu >> kLength);
    for (int i = 1; i < kLength; ++i) value = value << 6 | (*in++ & 0x3Fu);
    if (value < shortest) valid_ = false;
    return value;
  }

  void DecodeSequence(const std::uint8_t*& in, char16_t*& out) {
    if (IsSequence<2>(in)) {
      *out++ = static_cast<char16_t>(TakeSequence<2>(in, 0x80));
    } else if (IsSequence<3>(in)) {
      *out++ = static_cast<char16_t>(TakeSequence<3>(in, 0x800));
    } else if (IsSequence<4>(in)) {
      Put(TakeSequence<4>(in, kFirstSupplementary), out);
    } else {
      ++in;
      Replace(out);
    }
  }

  void Put(char32_t value, char16_t*& out) {
    if (value < kFirstSupplementary) {
      *out++ = static_cast<char16_t>(value);
    } else if (value <= kLastCodePoint) {
      *out++ = HighSurrogateOf(value);
      *out++ = LowSurrogateOf(value);
    } else {
      Replace(out);
    }
  }

  void Replace(char16_t*& out) {
    *out++ = kReplacementCharacter;
    valid_ = false;
  }

  const std::uint8_t* next_;
  const std::uint8_t* end_;
  bool valid_ = true;
  std::array<char16_t, kStretch + 1> units_;  // The last byte of a stretch may begin a surrogate pair.
};

template <typename Unit>
std::unique_ptr<Unit[]> NewCopy(const std::basic_string<Unit>& text) {
  auto copy = std::make_unique<Unit[]>(text.size() + 1);
  text.copy(copy.get(), text.size());
  return copy;
}

}  // namespace

ConversionResult Utf8ToUtf16(String& out, const char* bytes, std::size_t count) {
  out.clear();
  if (!bytes) return {true, 0};
  const std::size_t length = count == kUntilNul ? std::strlen(bytes) : strnlen(bytes, count);
  out.reserve(length);
  Utf8Decoder decoder({bytes, length});
  while (!decoder.Done()) out += decoder.DecodeSome();
  return {decoder.Valid(), length};
}

ConversionResult Utf16ToUtf8(std::string& out, const char16_t* units, std::size_t count) {
  out.clear();
  std::size_t length = 0;
  while (units && length < count && units[length] != 0) ++length;
  for (std::u16string_view rest(units, length); !rest.empty();) AppendUtf8(out, TakeCodePoint(rest));
  return {true, length};
}

String Utf8ToUtf16String(const char* text) { return Utf8ToUtf16String(std::string_view(text ? text : "")); }

String Utf8ToUtf16String(std::string_view text) {
  String converted;
  Utf8ToUtf16(converted, text.data(), text.size());
  return converted;
}

std::string Utf16ToUtf8String(const char16_t* text) {
  return Utf16ToUtf8String(std::u16string_view(text ? text : u""));
}

std::string Utf16ToUtf8String(std::u16string_view text) {
  std::string converted;
  Utf16ToUtf8(converted, text.data(), text.size());
  return converted;
}

void AppendUtf8(std::string& out, char32_t value) {
  if (value < 0x80) {
    out += static_cast<char>(value);
    return;
  }
  const int continuations = value < 0x800 ? 1 : value < kFirstSupplementary ? 2 : 3;
  out += static_cast<char>(0xFF80u >> continuations | value >> 6 * continuations);
  for (int i = continuations - 1; i >= 0; --i) out += static_cast<char>(0x80 | (value >> 6 * i & 0x3F));
}

void AppendUtf16(String& out, char32_t value) {
  if (value < kFirstSupplementary) {
    out += static_cast<char16_t>(value);
  } else {
    out += {HighSurrogateOf(value), LowSurrogateOf(value)};
  }
}

char32_t TakeCodePoint(std::u16string_view& text) {
  const bool is_pair = text.size() > 1 && IsHighSurrogate(text[0]) && IsLowSurrogate(text[1]);
  const char32_t value = is_pair ? kFirstSupplementary + ((text[0] & 0x3FFu) << 10 | (text[1] & 0x3FFu)) : text[0];
  text.remove_prefix(is_pair ? 2 : 1);
  return value;
}

String Widen(std::string_view bytes) {
  String units(bytes.size(), 0);
  std::ranges::transform(bytes, units.begin(), [](char byte) -> char16_t { return static_cast<std::uint8_t>(byte); });
  return units;
}

std::string Narrow(std::u16string_view units) {
  std::string bytes(units.size(), 0);
  std::ranges::transform(units, bytes.begin(), [](char16_t unit) { return static_cast<char>(unit); });
  return bytes;
}

std::unique_ptr<char16_t[]> NewWideCopy(const char* text) { return text ? NewCopy(Widen(text)) : nullptr; }

std::unique_ptr<char[]> NewNarrowCopy(const char16_t* text) { return text ? NewCopy(Narrow(text)) : nullptr; }

}  // namespace Common
