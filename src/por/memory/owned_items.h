#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "por/core/item_processor.h"
#include "por/core/title.h"

// What the holders of elements, properties and traits have in common.
namespace Por {

// None is null.
template <typename Item>
using OwnedItems = std::vector<std::unique_ptr<Item>>;

template <typename Item, typename Seen>
void ProcessEach(const OwnedItems<Item>& items, ItemProcessor<Seen>& processor) {
  for (const auto& item : items) {
    if (processor.Process(*item)) return;
  }
}

// Among items that are sorted by name, the first that does not come before `name`.
template <typename Items>
auto FirstFromName(Items& items, const Title& name) {
  return std::partition_point(items.begin(), items.end(), [&](const auto& item) { return item->Name() < name; });
}

}  // namespace Por
