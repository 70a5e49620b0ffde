#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace Common {

static_assert(std::endian::native == std::endian::little, "Every stored number is little-endian, and is copied as is.");

template <std::integral Number>
void AppendNumber(std::string& bytes, Number number) {
  bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
}

// Reads bytes that come from outside and never leaves them. A read that does not fit gives nothing and takes nothing.
// The bytes outlive the reader and the views that it hands out.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

  std::string_view Rest() const { return rest_; }

  std::optional<std::string_view> ReadBytes(std::size_t count) {
    if (count > rest_.size()) return std::nullopt;
    const std::string_view bytes = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return bytes;
  }

  template <std::integral Number>
  std::optional<Number> ReadNumber() {
    const std::optional<std::string_view> bytes = ReadBytes(sizeof(Number));
    if (!bytes) return std::nullopt;
    Number number{};
    std::memcpy(&number, bytes->data(), sizeof number);
    return number;
  }

  // The bytes up to the next NUL, which is taken too.
  std::optional<std::string_view> ReadTerminated() {
    const std::optional<std::string_view> text = ReadBytes(rest_.find('\0'));
    if (text) rest_.remove_prefix(1);
    return text;
  }

 private:
  std::string_view rest_;
};

}  // namespace Common
