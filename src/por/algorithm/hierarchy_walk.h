#pragma once

#include "base/non_copyable.h"
#include "por/core/view.h"

namespace Por::Util {

// Receives the steps of `WalkHierarchy`.
class UnitWalker : Common::NonCopyable {
 public:
  virtual ~UnitWalker() = default;

  // Around every unit but the root.
  virtual void EnterUnit() = 0;
  virtual void LeaveUnit() = 0;
  // Before the `EnterUnit` of the unit that has that name.
  virtual void Property(const Title& name) = 0;
  virtual void Trait(const Title& name) = 0;

  // `Nil()`, `Boolean(value)` and so on. `Array` and `Composite` come before what they hold.
#define POR_KIND(Name, text, Value, ...) virtual void Name(__VA_ARGS__) = 0;
#define POR_CONTAINER_KIND(Name, text, Value) virtual void Name(const View::Value& value) = 0;
#include "por/core/kinds.def"
};

// The ways on from one unit. Each reports to the walker at once, and may be taken any number of times.
class TraitValueCrossroad : Common::NonCopyable {
 public:
  virtual ~TraitValueCrossroad() = default;

  virtual void WalkValue(bool with_children) = 0;
  virtual void WalkTraits() = 0;
};

// Chooses at every unit what is walked, and in which order.
class TraitValueGuide : Common::NonCopyable {
 public:
  virtual ~TraitValueGuide() = default;

  virtual void Guide(TraitValueCrossroad& crossroad) = 0;
};

// Walks everything: a unit's value and children, then its traits.
class WalkValueFirstGuide final : public TraitValueGuide {
 public:
  void Guide(TraitValueCrossroad& crossroad) override;
};

// Depth first. An exception ends the walk at once, without a `LeaveUnit` for the units that are open.
void WalkHierarchy(const View::Unit& unit, TraitValueGuide& guide, UnitWalker& walker);

}  // namespace Por::Util
