/*
 * Declares the composite value that owns its properties in memory. A const composite shows them
 * read-only, while a mutable one also hands them out for modification or construction.
 */
#pragma once

#include <memory>

#include "por/core/construction.h"
#include "por/memory/owned_items.h"

namespace Por {

class CompositeValueHolder final : public Construction::CompositeValue {
 public:
  // Visits in order of name, not of insertion, until the processor returns true.
  void ForEach(ItemProcessor<const View::Property>& processor) const override { ProcessEach(properties_, processor); }
  void ForEach(ItemProcessor<Modification::Property>& processor) override { ProcessEach(properties_, processor); }
  void ForEach(ItemProcessor<Construction::Property>& processor) override { ProcessEach(properties_, processor); }

  bool Find(const Title& name, ItemProcessor<const View::Property>& processor) const override;
  bool Find(const Title& name, ItemProcessor<Modification::Property>& processor) override;
  bool Find(const Title& name, ItemProcessor<Construction::Property>& processor) override;

  PropertyIterator<const View::Property> GetIterator() const override;
  PropertyIterator<Construction::Property> GetIterator() override;

  void Set(std::unique_ptr<Construction::Property> property) override;
  void Remove(const Title& name) override;

 private:
  // Sorted by name, with no name twice. Only `Set` and `Remove` change which properties it holds.
  OwnedItems<Construction::Property> properties_;
};

}  // namespace Por
