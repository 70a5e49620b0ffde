#pragma once

#include "por/core/type_mismatch.h"
#include "por/core/visitor_adaptor.h"

// Bases for visitors that override the kinds they care about, and ignore or refuse the rest.
namespace Por {

namespace Util {

// Throws a plain `Errors::TypeMismatch` for whatever value it is given.
struct TypeMismatchThrowingVisitor {
  template <typename Value>
  void operator()(const Value&) const {
    throw Detail::MakeTypeMismatchError(expected, Value::kKind);
  }

  ValueKind expected;
};

struct IgnoringVisitor {
  void operator()(const auto&) const {}
};

}  // namespace Util

template <Face kFace>
class BasicNullVisitor : public VisitorAdaptor<kFace, Util::IgnoringVisitor> {
 public:
  BasicNullVisitor() : BasicNullVisitor::VisitorAdaptor({}) {}
};

template <Face kFace>
class BasicThrowingVisitor : public VisitorAdaptor<kFace, Util::TypeMismatchThrowingVisitor> {
 public:
  explicit BasicThrowingVisitor(ValueKind expected) : BasicThrowingVisitor::VisitorAdaptor({expected}) {}
};

// Refuses every kind but `kKind`, with which it does nothing.
template <Face kFace, ValueKind kKind>
class KindVisitor : public BasicThrowingVisitor<kFace> {
 public:
  KindVisitor() : BasicThrowingVisitor<kFace>(kKind) {}

  void Visit(ValueOf<kFace, kKind>&) override {}
};

namespace View {

using NullVisitor = BasicNullVisitor<Face::View>;
using TypeMismatchThrowingVisitor = BasicThrowingVisitor<Face::View>;
using ArrayVisitor = KindVisitor<Face::View, ValueKind::Array>;

class ForEachArrayElementVisitor : public ArrayVisitor {
 public:
  explicit ForEachArrayElementVisitor(ItemProcessor<const Unit>& processor) : processor_(processor) {}

  void Visit(const ArrayValue& array) override { array.ForEach(processor_); }

 private:
  ItemProcessor<const Unit>& processor_;
};

}  // namespace View

namespace Construction {

using NullVisitor = BasicNullVisitor<Face::Construction>;
using TypeMismatchThrowingVisitor = BasicThrowingVisitor<Face::Construction>;
using ArrayVisitor = KindVisitor<Face::Construction, ValueKind::Array>;
using CompositeVisitor = KindVisitor<Face::Construction, ValueKind::Composite>;

}  // namespace Construction
}  // namespace Por
