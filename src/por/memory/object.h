#pragma once

#include <utility>

#include "por/core/construction.h"
#include "por/memory/traits_holder.h"

namespace Por {

// The unit: a value in its `Holder`, which implements all three faces of one kind, and a set of traits.
template <typename Holder>
class Object final : public Construction::Unit {
 public:
  template <typename... Value>
  explicit Object(Value&&... value) : holder_(std::forward<Value>(value)...) {}

  void Accept(View::UnitReader& reader) const override { reader.Visit(holder_); }
  void Accept(Modification::UnitWriter& writer) override { writer.Visit(holder_); }
  void Accept(Construction::UnitBuilder& builder) override { builder.Visit(holder_); }

  const View::Traits& Traits() const override { return traits_; }
  Construction::Traits& Traits() override { return traits_; }

 private:
  Holder holder_;
  TraitsHolder traits_;
};

}  // namespace Por
