#pragma once

#include <type_traits>

#include "por/core/type_mismatch.h"
#include "por/core/visitor_adaptor.h"

// From a unit to its value. Each function works in the strongest face that its argument has, and visits a unit once.
namespace Por {

// Calls `function` with the unit's value interface and returns its result, which has one type for all kinds.
template <typename Unit, typename Function>
auto VisitValue(Unit& unit, Function function) {
  using Result = std::invoke_result_t<Function&, ValueOf<kFaceOf<Unit>, ValueKind::Nil>&>;
  if constexpr (std::is_void_v<Result>) {
    VisitorAdaptor<kFaceOf<Unit>, Function> visitor(std::move(function));
    unit.Accept(visitor);
  } else {
    Result result{};
    VisitValue(unit, [&](auto& value) { result = function(value); });
    return result;
  }
}

namespace Util {

// Notes the kind of the value that it is given.
class GetValueTypeIndexVisitor {
 public:
  template <typename Value>
  void operator()(const Value&) {
    index_ = Value::kKind;
  }

  ValueKind GetIndex() const { return index_; }

 private:
  ValueKind index_ = ValueKind::Unknown;
};

ValueKind GetValueTypeIndex(const View::Unit& unit);

inline bool IsNil(const View::Unit& unit) { return GetValueTypeIndex(unit) == ValueKind::Nil; }
inline bool IsArray(const View::Unit& unit) { return GetValueTypeIndex(unit) == ValueKind::Array; }
inline bool IsComposite(const View::Unit& unit) { return GetValueTypeIndex(unit) == ValueKind::Composite; }
bool IsContainer(const View::Unit& unit);
bool SameValueType(const View::Unit& left, const View::Unit& right);

}  // namespace Util

namespace Detail {

// Visits a unit to learn its value when that is of `kKind`, and else its kind.
template <typename Unit, ValueKind kKind>
struct KindProbe final : VisitorAdaptor<kFaceOf<Unit>, Util::GetValueTypeIndexVisitor&> {
  explicit KindProbe(Unit& unit) : KindProbe::VisitorAdaptor(other_kind) { unit.Accept(*this); }

  void Visit(ValueOf<kFaceOf<Unit>, kKind>& visited) override { value = &visited; }

  ValueOf<kFaceOf<Unit>, kKind>* value = nullptr;
  Util::GetValueTypeIndexVisitor other_kind;
};

}  // namespace Detail

// Null for a unit of another kind.
template <ValueKind kKind, typename Unit>
ValueOf<kFaceOf<Unit>, kKind>* TryAs(Unit& unit) {
  return Detail::KindProbe<Unit, kKind>(unit).value;
}

// Throws a plain `Errors::TypeMismatch` for a unit of another kind.
template <ValueKind kKind, typename Unit>
ValueOf<kFaceOf<Unit>, kKind>& As(Unit& unit) {
  const Detail::KindProbe<Unit, kKind> probe(unit);
  if (!probe.value) throw Util::Detail::MakeTypeMismatchError(kKind, probe.other_kind.GetIndex());
  return *probe.value;
}

namespace Util {

// The double dispatch behind order, equality and assignment: returns `same_kind(left value, right value)` or
// `different_kinds(left kind, right kind)`.
template <typename Unit, typename SameKind, typename DifferentKinds>
auto BinaryValueOperation(Unit& left, const View::Unit& right, SameKind same_kind, DifferentKinds different_kinds) {
  return VisitValue(left, [&]<typename Value>(Value& left_value) {
    const Por::Detail::KindProbe<const View::Unit, Value::kKind> probe(right);
    if (probe.value) return same_kind(left_value, *probe.value);
    return different_kinds(Value::kKind, probe.other_kind.GetIndex());
  });
}

}  // namespace Util
}  // namespace Por
