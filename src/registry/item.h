#pragma once

#include <memory>
#include <optional>

#include "base/error.h"
#include "base/non_copyable.h"
#include "base/text.h"
#include "registry/value_codec.h"

// What stores a key or a value: a branch of the mount tree, a folder, a key file or one of its elements.
// All items of one tree are used under its lock.
namespace Common::Registry {

enum class Sort { Key, Value };

class ItemIterator;

// An item outlives the items of its entries.
class Item : NonCopyable {
 public:
  virtual ~Item() = default;

  // The iterator may outlive the item, but is then only destroyed.
  virtual std::unique_ptr<ItemIterator> CreateIterator() = 0;
  // Adds an entry, without looking for one of the same name. A value starts as the empty string.
  virtual Error CreateSubitem(Sort sort, const String& name, std::unique_ptr<Item>& item) = 0;

  // Nothing and false when the item cannot hold a value.
  virtual std::optional<StoredValue> GetProps() { return std::nullopt; }
  virtual bool SetProps(const StoredValue& /*value*/) { return false; }

  // The item's entry has been deleted: whatever it has not written yet is dropped.
  virtual void Discard() {}
};

// Walks the entries of an item. All but `IsValid` need an entry to stand on.
class ItemIterator : NonCopyable {
 public:
  virtual ~ItemIterator() = default;

  virtual bool IsValid() const = 0;
  virtual void Next() = 0;
  virtual String GetName() const = 0;
  virtual Sort GetSort() const { return Sort::Key; }
  virtual Error GetItem(std::unique_ptr<Item>& item) = 0;
  // After an error the entry is as it was.
  virtual Error Delete() = 0;
};

}  // namespace Common::Registry
