#pragma once

#include <memory>

#include "base/text.h"
#include "registry/document.h"
#include "registry/file_accessor.h"
#include "registry/item.h"
#include "registry/tag_item.h"

namespace Common::Registry {

// One key file. It is loaded once, and when the item goes its changes are merged into what the file holds by then.
// A file that cannot be loaded is an empty key.
class FileItem final : public Item {
 public:
  FileItem(std::shared_ptr<FileAccessor> accessor, const String& key_name);
  ~FileItem() override;

  // Has the file written even if the key stays as it is.
  void MarkChanged() { document_.BeginChange(); }

  std::unique_ptr<ItemIterator> CreateIterator() override { return root_.CreateIterator(); }
  Error CreateSubitem(Sort sort, const String& name, std::unique_ptr<Item>& item) override {
    return root_.CreateSubitem(sort, name, item);
  }
  void Discard() override { discarded_ = true; }

 private:
  std::shared_ptr<FileAccessor> accessor_;
  Document document_;
  TagItem root_;
  bool discarded_ = false;
};

}  // namespace Common::Registry
