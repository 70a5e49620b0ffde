#pragma once

#include <cstddef>
#include <tuple>
#include <type_traits>

#include "base/non_copyable.h"
#include "por/core/kinds.h"

// Structured data is a tree of units. A unit holds one value, of a kind that never changes, and a set of traits. An
// array value holds units as its elements, a composite value holds them under names as its properties, and a trait is a
// named unit too. Whatever a unit hands out (its value, an element, a property, a trait) lives as long as it stays part
// of that unit. Nothing here locks: threads may share a tree only to read it. Algorithms and destructors recurse once
// for each level of a tree, so whoever builds one from outside input keeps it within `kMaxDepth`.
//
// Each part is seen through three faces, each a base of the next. This file is what they have in common.
namespace Por {

enum class Face {
  View,          // Reads.
  Modification,  // Also changes values in place.
  Construction   // Also adds and removes properties and traits, and takes units over.
};

// clang-format off
namespace View {
class Unit; class NilValue; class ArrayValue; class CompositeValue;
template <typename T> class ScalarValue;
template <typename T> class ComplexValue;
}
namespace Modification {
class Unit; class NilValue; class ArrayValue; class CompositeValue;
template <typename T> class ScalarValue;
template <typename T> class ComplexValue;
}
namespace Construction {
class Unit; class NilValue; class ArrayValue; class CompositeValue;
template <typename T> class ScalarValue;
template <typename T> class ComplexValue;
}
// clang-format on

// Of the three faces of one interface, the one that `kFace` hands out.
template <Face kFace, typename Viewed, typename Modified, typename Constructed>
using InFace = std::tuple_element_t<static_cast<std::size_t>(kFace), std::tuple<const Viewed, Modified, Constructed>>;

namespace Detail {

template <typename Part, typename... Interfaces>
inline constexpr bool kIsAny = (std::is_convertible_v<Part*, Interfaces*> || ...);

template <typename ViewValue>
inline constexpr ValueKind kKindOf = ValueKind::Unknown;

template <Face kFace, ValueKind kKind>
struct ValueInterface;

#define POR_KIND(Name, text, Value, ...)                                               \
  template <>                                                                          \
  inline constexpr ValueKind kKindOf<View::Value> = ValueKind::Name;                   \
  template <Face kFace>                                                                \
  struct ValueInterface<kFace, ValueKind::Name> {                                      \
    using Type = InFace<kFace, View::Value, Modification::Value, Construction::Value>; \
  };
#include "por/core/kinds.def"

}  // namespace Detail

// The value interface of a kind in a face. The way back is each interface's `kKind`.
template <Face kFace, ValueKind kKind>
using ValueOf = typename Detail::ValueInterface<kFace, kKind>::Type;

// The strongest face that a reference to a unit, an array or a composite gives.
template <typename Part>
inline constexpr Face kFaceOf =
    Detail::kIsAny<Part, Construction::Unit, Construction::ArrayValue, Construction::CompositeValue>
        ? Face::Construction
    : Detail::kIsAny<Part, Modification::Unit, Modification::ArrayValue, Modification::CompositeValue>
        ? Face::Modification
        : Face::View;

// What a unit's `Accept` calls, exactly once: the `Visit` for the unit's kind.
template <Face kFace>
class UnitVisitor : Common::NonCopyable {
 public:
  virtual ~UnitVisitor() = default;

#define POR_KIND(Name, ...) virtual void Visit(ValueOf<kFace, ValueKind::Name>& value) = 0;
#include "por/core/kinds.def"
};

}  // namespace Por
