#pragma once

#include "base/non_copyable.h"
#include "por/core/view.h"

namespace Por::Util {

// Receives the items of two collections side by side. True stops the walk.
template <typename Item>
class PairWalker : Common::NonCopyable {
 public:
  virtual ~PairWalker() = default;

  virtual bool Both(const Item& left, const Item& right) = 0;
  virtual bool LeftOnly(const Item& left) = 0;
  virtual bool RightOnly(const Item& right) = 0;
};

using ArrayElementsWalker = PairWalker<View::Unit>;
using CompositePropertyWalker = PairWalker<View::Property>;
using UnitTraitsWalker = PairWalker<View::Trait>;

// Each walk reports the left items in order, with or without a partner, and then the right items that have none.
// Elements pair by index, properties by name, and traits by name and equal value.
void WalkArrayElements(const View::ArrayValue& left, const View::ArrayValue& right, ArrayElementsWalker& walker);
void WalkCompositeProperties(const View::CompositeValue& left, const View::CompositeValue& right,
                             CompositePropertyWalker& walker);
void WalkTraits(const View::Unit& left, const View::Unit& right, UnitTraitsWalker& walker);

}  // namespace Por::Util
