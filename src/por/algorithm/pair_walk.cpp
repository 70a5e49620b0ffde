/*
 * Pairs the items of two arrays, composites or trait sets and hands them to a walker. Each walk
 * first goes through the left, looking up a partner for every item, then through the right for
 * what the left lacks. A true from the walker ends the pass and skips the other.
 */
#include "por/algorithm/pair_walk.h"

#include <cstddef>

#include "por/algorithm/equality.h"
#include "por/core/enumerate.h"

namespace Por::Util {
namespace {

template <typename Item>
bool ReportLeft(PairWalker<Item>& walker, const Item& left, const Item* partner) {
  return partner ? walker.Both(left, *partner) : walker.LeftOnly(left);
}

}  // namespace

void WalkArrayElements(const View::ArrayValue& left, const View::ArrayValue& right, ArrayElementsWalker& walker) {
  std::size_t index = 0;
  for (; index < left.Size(); ++index) {
    const View::Unit* const partner = index < right.Size() ? &ElementAt(right, index) : nullptr;
    if (ReportLeft(walker, ElementAt(left, index), partner)) return;
  }
  // `index` carries on from the first loop: with 2 elements left and 5 right, this reports 2, 3
  // and 4.
  for (; index < right.Size(); ++index) {
    if (walker.RightOnly(ElementAt(right, index))) return;
  }
}

void WalkCompositeProperties(const View::CompositeValue& left, const View::CompositeValue& right,
                             CompositePropertyWalker& walker) {
  const bool stopped = AnyProperty(left, [&](const View::Property& property) {
    return ReportLeft(walker, property, PropertyNamed(right, property.Name()));
  });
  if (stopped) return;
  AnyProperty(right, [&](const View::Property& property) {
    // A property with a partner was reported in the first pass, so it gives false and the walk
    // goes on.
    return !PropertyNamed(left, property.Name()) && walker.RightOnly(property);
  });
}

void WalkTraits(const View::Unit& left, const View::Unit& right, UnitTraitsWalker& walker) {
  const bool stopped =
      AnyTrait(left, [&](const View::Trait& trait) { return ReportLeft(walker, trait, FindEqualTrait(right, trait)); });
  if (stopped) return;
  AnyTrait(right, [&](const View::Trait& trait) { return !FindEqualTrait(left, trait) && walker.RightOnly(trait); });
}

}  // namespace Por::Util
