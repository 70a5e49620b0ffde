#pragma once

#include "base/non_copyable.h"

namespace Por {

// Receives the elements, properties or traits that a collection hands out, and must leave that collection's membership
// alone meanwhile. "por/core/enumerate.h" makes one of a lambda.
template <typename Item>
class ItemProcessor : Common::NonCopyable {
 public:
  virtual ~ItemProcessor() = default;

  // True stops an enumeration. An operation that hands out a single item ignores the answer.
  virtual bool Process(Item& item) = 0;
};

}  // namespace Por
