#pragma once

#include <utility>

#include "por/core/construction.h"

namespace Por {

// A visitor whose every `Visit` calls `Functor` with the value. `Functor` may be a reference.
template <Face kFace, typename Functor>
class VisitorAdaptor : public UnitVisitor<kFace> {
 public:
  explicit VisitorAdaptor(Functor functor) : functor_(std::forward<Functor>(functor)) {}

#define POR_KIND(Name, ...) \
  void Visit(ValueOf<kFace, ValueKind::Name>& value) override { functor_(value); }
#include "por/core/kinds.def"

 private:
  Functor functor_;
};

// The adaptor of each face, over a functor that outlives it.

namespace View::Detail {
template <typename Functor>
using UnitVisitorAdaptor = VisitorAdaptor<Face::View, Functor&>;
}

namespace Modification::Detail {
template <typename Functor>
using UnitVisitorAdaptor = VisitorAdaptor<Face::Modification, Functor&>;
}

namespace Construction::Detail {
template <typename Functor>
using UnitVisitorAdaptor = VisitorAdaptor<Face::Construction, Functor&>;
}

}  // namespace Por
