#pragma once

#include <cstdint>
#include <utility>

#include "base/non_copyable.h"
#include "por/serialize/serializer.h"

namespace Serialization {

// Keeps a structure's version in force, in the serializer's context, while one field is written.
class [[nodiscard]] ContextScope : Common::NonCopyable {
 public:
  // For a plain field, which leaves the context alone.
  explicit ContextScope(Serializer& serializer);
  // For a field that holds a structure of `version`.
  ContextScope(Serializer& serializer, std::uint64_t version);
  ~ContextScope();

  // The version for the field's descriptor: 0 unless it differs from the one that was in force.
  std::uint64_t StatedVersion() const { return changed_ ? version_ : 0; }

 private:
  Serializer& serializer_;
  void* const saved_;
  const std::uint64_t version_ = 0;
  const bool changed_ = false;
};

// Ends the node that its owner begins with `Info()`. A failure to end it goes no further: an error is traced, and any
// other exception is dropped.
class [[nodiscard]] NodeScope : Common::NonCopyable {
 public:
  NodeScope(Serializer& serializer, NodeInfo info) : serializer_(serializer), info_(std::move(info)) {}
  ~NodeScope();

  const NodeInfo& Info() const { return info_; }

 private:
  Serializer& serializer_;
  const NodeInfo info_;
};

}  // namespace Serialization
