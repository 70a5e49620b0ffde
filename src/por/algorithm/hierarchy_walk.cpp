/*
 * Walks a tree by letting a guide choose the way at each unit. `WalkHierarchy` hands the guide a
 * `Crossroad`, whose methods report to the walker and call `WalkHierarchy` again for each child.
 * With the value-first guide, a composite with `a` = 1 is reported as `Composite`, `Property(a)`,
 * `EnterUnit`, `QWord(1)`, `LeaveUnit`.
 */
#include "por/algorithm/hierarchy_walk.h"

#include "por/core/dispatch.h"
#include "por/core/enumerate.h"

namespace Por::Util {
namespace {

#define POR_KIND(Name, text, Value, ...) \
  void Report([[maybe_unused]] const View::Value& value, UnitWalker& walker) { walker.Name(__VA_OPT__(value.Get())); }
#define POR_CONTAINER_KIND(Name, text, Value) \
  void Report(const View::Value& value, UnitWalker& walker) { walker.Name(value); }
#include "por/core/kinds.def"

class Crossroad final : public TraitValueCrossroad {
 public:
  Crossroad(const View::Unit& unit, TraitValueGuide& guide, UnitWalker& walker)
      : unit_(unit), guide_(guide), walker_(walker) {}

  void WalkValue(bool with_children) override {
    VisitValue(unit_, [&](const auto& value) {
      // Reported ahead of the children, so that a walker that builds has the container before
      // anything goes into it.
      Report(value, walker_);
      if (with_children) WalkChildren(value);
    });
  }

  void WalkTraits() override {
    ForEachTrait(unit_, [&](const View::Trait& trait) {
      walker_.Trait(trait.Name());
      WalkChild(trait.Value());
    });
  }

 private:
  // Taken for kinds that hold no units; for the two containers the overloads below win, being no
  // templates.
  void WalkChildren(const auto&) {}

  void WalkChildren(const View::ArrayValue& array) {
    ForEachElement(array, [&](const View::Unit& element) { WalkChild(element); });
  }

  void WalkChildren(const View::CompositeValue& composite) {
    ForEachProperty(composite, [&](const View::Property& property) {
      walker_.Property(property.Name());
      WalkChild(property.Value());
    });
  }

  void WalkChild(const View::Unit& child) {
    walker_.EnterUnit();
    WalkHierarchy(child, guide_, walker_);
    walker_.LeaveUnit();
  }

  const View::Unit& unit_;
  TraitValueGuide& guide_;
  UnitWalker& walker_;
};

}  // namespace

void WalkValueFirstGuide::Guide(TraitValueCrossroad& crossroad) {
  crossroad.WalkValue(true);
  crossroad.WalkTraits();
}

void WalkHierarchy(const View::Unit& unit, TraitValueGuide& guide, UnitWalker& walker) {
  Crossroad crossroad(unit, guide, walker);
  guide.Guide(crossroad);
}

}  // namespace Por::Util
