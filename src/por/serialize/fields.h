#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "por/serialize/scopes.h"
#include "por/serialize/serializer.h"

// What serialize functions are made of.
namespace Serialization {

// How a structure is serialized. Each structure has its own as the static member `kFormat`.
template <typename Structure>
struct Format {
  std::uint64_t version;
  MetaInfo meta_info;
  Serializer& (*serialize)(Serializer& serializer, const Structure& value);
};

// Writes a nested node with whatever `write_content()` writes.
template <typename WriteContent>
void WriteNode(Serializer& serializer, NodeInfo info, WriteContent write_content) {
  const NodeScope scope(serializer, std::move(info));
  serializer.BeginNode(scope.Info());
  write_content();
}

// Writes a plain field through one of the serializer's value operations.
template <typename Value>
void WriteField(Serializer& serializer, const char* name, Serializer& (Serializer::*operation)(const NodeInfo&, Value),
                std::type_identity_t<Value> value, MetaInfo meta_info = {}) {
  const ContextScope scope(serializer);
  (serializer.*operation)({.name = name, .field_meta_info = meta_info}, value);
}

// Writes a field that holds a structure.
template <typename Structure>
void WriteStructureField(Serializer& serializer, const char* name, const Structure& value) {
  const Format<Structure>& format = Structure::kFormat;
  const ContextScope scope(serializer, format.version);
  WriteNode(serializer, {name, scope.StatedVersion(), format.meta_info}, [&] { format.serialize(serializer, value); });
}

}  // namespace Serialization
