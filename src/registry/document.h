#pragma once

#include <memory>

#include "base/text.h"
#include "xml/tag.h"

namespace Common::Registry {

// The content of a key file while it is in use, and what it was before the first change.
class Document {
 public:
  // Without a `root` the key is empty.
  Document(String key_name, std::unique_ptr<XmlTag> root);

  XmlTag& Root() const { return *current_; }

  // To be called before every change.
  void BeginChange();
  bool IsChanged() const { return original_ != nullptr; }

  // What `on_disk`, which may be null, becomes with the changes.
  std::unique_ptr<XmlTag> MergedWith(const XmlTag* on_disk) const;

 private:
  String key_name_;
  std::unique_ptr<XmlTag> current_;
  std::unique_ptr<XmlTag> original_;
};

}  // namespace Common::Registry
