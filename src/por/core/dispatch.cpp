/*
 * Learns a unit's kind by sending it a visitor that notes the kind of its value, and answers
 * questions about kinds from that.
 */
#include "por/core/dispatch.h"

namespace Por::Util {

ValueKind GetValueTypeIndex(const View::Unit& unit) {
  GetValueTypeIndexVisitor kind;
  View::Detail::UnitVisitorAdaptor<GetValueTypeIndexVisitor> visitor(kind);
  unit.Accept(visitor);
  return kind.GetIndex();
}

bool IsContainer(const View::Unit& unit) {
  // Kept in a local so that two comparisons cost one visit.
  const ValueKind kind = GetValueTypeIndex(unit);
  return kind == ValueKind::Array || kind == ValueKind::Composite;
}

bool SameValueType(const View::Unit& left, const View::Unit& right) {
  return GetValueTypeIndex(left) == GetValueTypeIndex(right);
}

}  // namespace Por::Util
