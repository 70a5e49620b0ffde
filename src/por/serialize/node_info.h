#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace Serialization {

// The kinds of meta-information. They are compared as texts.
inline constexpr char kStringValue[] = "StringValue";
inline constexpr char kNilValue[] = "NilValue";

// One item of meta-information, which a serializer turns into a trait. The texts are static and in UTF-8.
struct MetaInfoTrait {
  const char* name = nullptr;
  const char* kind = nullptr;
  const char* value = nullptr;  // Read for `kStringValue` only.
};

// A view of a static list, which all descriptors that refer to it share.
using MetaInfo = std::span<const MetaInfoTrait>;

// Describes one value or nested node to a serializer.
struct NodeInfo {
  std::string name{};          // Empty for an anonymous value.
  std::uint64_t version = 0;   // Of the structure that the node holds; 0 states none.
  MetaInfo type_meta_info{};   // What the node's type says of itself.
  MetaInfo field_meta_info{};  // What the enclosing structure says of this field.

  // Reserved: copies carry them along, and no serializer reads them.
  std::uint8_t flag = 0;
  std::uint32_t short_word = 0;
  std::uint64_t long_word = 0;
};

}  // namespace Serialization
