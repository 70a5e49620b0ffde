#include "registry/tag_item.h"

#include <cstddef>

#include "registry/elements.h"
#include "registry/errors.h"
#include "xml/xml.h"

namespace Common::Registry {
namespace {

// 1 for a root.
unsigned DepthOf(const XmlTag& element) {
  unsigned depth = 0;
  for (const XmlTag* level = &element; level; level = level->Parent()) ++depth;
  return depth;
}

class TagIterator final : public ItemIterator {
 public:
  TagIterator(Document& document, XmlTag& parent) : document_(document), parent_(parent) {}

  bool IsValid() const override { return index_ < parent_.Children().size(); }
  void Next() override { ++index_; }
  String GetName() const override { return Child().getString(kNameAttribute); }
  Sort GetSort() const override { return Child().Name() == ElementName(Sort::Value) ? Sort::Value : Sort::Key; }

  Error GetItem(std::unique_ptr<Item>& item) override {
    item = std::make_unique<TagItem>(document_, Child());
    return {};
  }

  Error Delete() override {
    document_.BeginChange();
    if (!parent_.removeChild(Child())) return {RegistryError::RemoveTagFailed, kSource.At("Delete", 1818)};
    return {};
  }

 private:
  XmlTag& Child() const { return *parent_.Children()[index_]; }

  Document& document_;
  XmlTag& parent_;
  std::size_t index_ = 0;
};

}  // namespace

std::unique_ptr<ItemIterator> TagItem::CreateIterator() { return std::make_unique<TagIterator>(document_, element_); }

Error TagItem::CreateSubitem(Sort sort, const String& name, std::unique_ptr<Item>& item) {
  if (DepthOf(element_) >= kXmlMaxDepth) return {RegistryError::NotSupported, kSource.At("CreateSubitem", 1850)};
  document_.BeginChange();
  XmlTag& entry = AppendEntry(element_, sort, name);
  if (sort == Sort::Value) SetValueOf(entry, {kStringType, {}});
  item = std::make_unique<TagItem>(document_, entry);
  return {};
}

std::optional<StoredValue> TagItem::GetProps() { return ValueOf(element_); }

bool TagItem::SetProps(const StoredValue& value) {
  document_.BeginChange();
  SetValueOf(element_, value);
  return true;
}

}  // namespace Common::Registry
