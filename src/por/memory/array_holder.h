/*
 * Implements the array value over a vector of owned units. Access to the ends goes through `At`,
 * and the pushes go through `Insert`, so these two decide how an index is treated. The overloads
 * differ in the face of a unit that the processor receives: read-only in the const ones,
 * modifiable or constructible in the others.
 */
#pragma once

#include <cstddef>
#include <utility>

#include "por/core/construction.h"
#include "por/memory/owned_items.h"

namespace Por {

// The copies that it stores come from the in-memory factory, whichever factory made the array.
class ArrayValueHolder final : public Construction::ArrayValue {
 public:
  bool IsEmpty() const override { return elements_.empty(); }
  std::size_t Size() const override { return elements_.size(); }

  // In an empty array, `Size() - 1` wraps round to an index that `Element` refuses.
  void Front(ItemProcessor<const View::Unit>& processor) const override { At(0, processor); }
  void Front(ItemProcessor<Modification::Unit>& processor) override { At(0, processor); }
  void Front(ItemProcessor<Construction::Unit>& processor) override { At(0, processor); }
  void Back(ItemProcessor<const View::Unit>& processor) const override { At(Size() - 1, processor); }
  void Back(ItemProcessor<Modification::Unit>& processor) override { At(Size() - 1, processor); }
  void Back(ItemProcessor<Construction::Unit>& processor) override { At(Size() - 1, processor); }

  void At(std::size_t index, ItemProcessor<const View::Unit>& processor) const override;
  void At(std::size_t index, ItemProcessor<Modification::Unit>& processor) override;
  void At(std::size_t index, ItemProcessor<Construction::Unit>& processor) override;

  // Goes in index order and stops once the processor returns true. The processor must not insert
  // or remove elements here: that would invalidate the loop's iterators.
  void ForEach(ItemProcessor<const View::Unit>& processor) const override { ProcessEach(elements_, processor); }
  void ForEach(ItemProcessor<Modification::Unit>& processor) override { ProcessEach(elements_, processor); }
  void ForEach(ItemProcessor<Construction::Unit>& processor) override { ProcessEach(elements_, processor); }

  void Insert(std::size_t index, const View::Unit& unit) override;
  void Insert(std::size_t index, UnitPtr unit) override;
  void PushFront(const View::Unit& unit) override { Insert(0, unit); }
  void PushFront(UnitPtr unit) override { Insert(0, std::move(unit)); }
  // For an array of three this passes 3, one past the last index, so `Insert` has to accept an
  // index equal to the size.
  void PushBack(const View::Unit& unit) override { Insert(Size(), unit); }
  void PushBack(UnitPtr unit) override { Insert(Size(), std::move(unit)); }

  void Remove(std::size_t index) override;
  void PopFront() override;
  void PopBack() override;
  void Clear() override { elements_.clear(); }

 private:
  // Const, yet yields a mutable unit, since the constness of a `unique_ptr` does not reach its
  // target.
  Construction::Unit& Element(std::size_t index) const;

  OwnedItems<Construction::Unit> elements_;
};

}  // namespace Por
