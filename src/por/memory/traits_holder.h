/*
 * Declares the set of traits that a unit owns, in which one name may have several values.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "por/core/construction.h"
#include "por/memory/owned_items.h"

namespace Por {

class TraitsHolder final : public Construction::Traits {
 public:
  void ForEach(ItemProcessor<const View::Trait>& processor) const override;
  void Find(const Title& name, ItemProcessor<const View::Trait>& processor) const override;
  void Add(std::unique_ptr<View::Trait> trait) override;
  std::uint32_t Remove(const Title& name) override;

 private:
  // Traits of one name are adjacent, which `Find` and `Remove` rely on.
  OwnedItems<View::Trait> traits_;
};

}  // namespace Por
