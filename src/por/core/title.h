#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace Por {

// The name of a property or a trait: UTF-8 up to the first NUL, ordered by its bytes. Reading a title changes nothing,
// so any number of threads may share one, and a constant one can be `constexpr`.
class Title {
 public:
  // A title for constant tables, hashed when it is compiled. Unlike a `Title` it has no destructor: under its
  // sanitizers g++ 12 refuses a `static constexpr` array whose items have one.
  class Literal {
   public:
    consteval Literal(const char* text) : text_(text), hash_(HashString(text)) {}

   private:
    friend Title;
    const char* text_;
    std::uint64_t hash_;
  };

  constexpr Title() : text_(""), hash_(ComputeHash()) {}
  // Points at `literal`. Only a constant compiles here, so a title cannot outlive its text.
  consteval Title(const char* literal) : text_(literal), hash_(ComputeHash()) {}
  constexpr Title(Literal literal) : text_(literal.text_), hash_(literal.hash_) {}
  // Keeps `text` as its own.
  explicit Title(std::string text) : text_(std::move(text)), hash_(ComputeHash()) {}

  // Valid until the title changes or ends.
  constexpr const char* Text() const {
    return std::holds_alternative<const char*>(text_) ? std::get<const char*>(text_)
                                                      : std::get<std::string>(text_).c_str();
  }

  constexpr std::uint64_t ComputeHash() const { return HashString(Text()); }
  // The same, as it was computed when the title was made.
  constexpr std::uint64_t GetHash() const { return hash_; }

  static constexpr std::uint64_t HashBytes(const char* bytes, std::size_t count) {
    std::uint64_t seed = 0;
    for (const char byte : std::string_view(bytes, count)) {
      seed ^= static_cast<std::uint8_t>(byte) + std::uint64_t{0x9E3779B9} + (seed << 6) + (seed >> 2);
    }
    return seed;
  }

  // Covers the terminating NUL too.
  static constexpr std::uint64_t HashString(const char* text) {
    return HashBytes(text, std::char_traits<char>::length(text) + 1);
  }

  bool operator==(const Title& other) const { return std::strcmp(Text(), other.Text()) == 0; }
  std::strong_ordering operator<=>(const Title& other) const { return std::strcmp(Text(), other.Text()) <=> 0; }

 private:
  std::variant<const char*, std::string> text_;
  std::uint64_t hash_;
};

}  // namespace Por
