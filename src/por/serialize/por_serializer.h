#pragma once

#include <memory>

#include "base/non_copyable.h"
#include "por/core/unit_factory.h"
#include "por/serialize/fields.h"
#include "por/serialize/serializer.h"

namespace Por::Serialization {

// A serializer that also takes whole units. A serialize function finds out by `Common::CastTo`.
class PorAwareSerializer : public ::Serialization::Serializer, Common::NonCopyable {
 public:
  // Writes a copy of `unit`, or for null a nil with the trait "IsEmpty".
  virtual Serializer& SerializeUnit(const ::Serialization::NodeInfo& info, const View::Unit* unit) = 0;
};

// Makes a tree of units instead of bytes. A value becomes a unit, a structure a composite and a container an array; a
// pointer or an optional value becomes what it holds, or nil. Versions and meta-information become traits.
//
// It passes on what the factory throws. A node that fails to end stays open. A value or node that would reach deeper
// than `kMaxDepth` throws `Errors::OutOfRange`; such a node is still to be ended, as a `NodeScope` does.
class PORSerializer : public PorAwareSerializer {
 public:
  // Empties `result`, which from then on receives each outermost unit as it is finished; an `EndNode` with nothing open
  // empties it again. Both arguments outlive the serializer.
  static std::unique_ptr<Serializer> Create(Construction::UnitFactory& factory, UnitPtr& result);
};

// The tree of a structure that has a `kFormat`. Null when one of its nodes failed to end (see `NodeScope`); any other
// failure is thrown.
template <typename Structure>
UnitPtr SerializeToUnit(const Structure& value, Construction::UnitFactory& factory) {
  const ::Serialization::Format<Structure>& format = Structure::kFormat;
  UnitPtr result;
  const auto serializer = PORSerializer::Create(factory, result);
  WriteNode(*serializer, {"Root", format.version, format.meta_info}, [&] { format.serialize(*serializer, value); });
  return result;
}

}  // namespace Por::Serialization
