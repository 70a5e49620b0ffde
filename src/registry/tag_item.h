#pragma once

#include <memory>
#include <optional>

#include "registry/document.h"
#include "registry/item.h"
#include "xml/tag.h"

namespace Common::Registry {

// One element of a key file. Its children named "value" are values, and all others are keys.
class TagItem final : public Item {
 public:
  TagItem(Document& document, XmlTag& element) : document_(document), element_(element) {}

  std::unique_ptr<ItemIterator> CreateIterator() override;
  // Refuses an entry so deep that the file could not be loaded again.
  Error CreateSubitem(Sort sort, const String& name, std::unique_ptr<Item>& item) override;
  std::optional<StoredValue> GetProps() override;
  bool SetProps(const StoredValue& value) override;

 private:
  Document& document_;
  XmlTag& element_;
};

}  // namespace Common::Registry
