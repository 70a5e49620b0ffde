#pragma once

#include <cstdint>
#include <string_view>

namespace Common {

// Where an error was made. The texts are static, or null.
struct ErrorLocation {
  std::uint64_t id = 0;
  const char* file = nullptr;
  const char* function = nullptr;
  std::uint32_t line = 0;
};

// Names a family of sites: of errors, assertions and log lines.
//
// The source name, function and line of a site are identifiers, not positions in this tree. They are stored in
// serialized errors and in logs, so they stay the same when code moves or is renamed.
class ErrorSource {
 public:
  constexpr explicit ErrorSource(const char* name) : ErrorSource(name, Hash(name)) {}
  // For a source whose ids are fixed: the id of a site is `first_id` plus its line.
  constexpr ErrorSource(const char* name, std::uint64_t first_id) : name_(name), first_id_(first_id) {}

  constexpr const char* Name() const { return name_; }
  constexpr ErrorLocation At(const char* function, std::uint32_t line) const {
    return {first_id_ + line, name_, function, line};
  }

 private:
  // 64-bit FNV-1a.
  static constexpr std::uint64_t Hash(std::string_view name) {
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const char byte : name) hash = (hash ^ static_cast<std::uint8_t>(byte)) * 0x100000001B3;
    return hash;
  }

  const char* name_;
  std::uint64_t first_id_;
};

}  // namespace Common
