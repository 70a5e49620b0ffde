#include "registry/document.h"

#include <utility>

#include "base/assertion.h"
#include "registry/elements.h"
#include "registry/errors.h"
#include "registry/merge.h"

namespace Common::Registry {

Document::Document(String key_name, std::unique_ptr<XmlTag> root)
    : key_name_(std::move(key_name)), current_(root ? std::move(root) : NewDocument(key_name_)) {
  Verify(current_->getString(kNameAttribute) == key_name_, "CurrentXmlData->getString(ATTR_NAME, String()) == name",
         kSource, 1899);
}

void Document::BeginChange() {
  // Merged with nothing, the document gives a copy of all that a merge looks at.
  if (!original_) original_ = MergedWith(nullptr);
}

std::unique_ptr<XmlTag> Document::MergedWith(const XmlTag* on_disk) const {
  std::unique_ptr<XmlTag> result = NewDocument(key_name_);
  MergeForWrite({original_.get(), current_.get(), on_disk}, *result);
  return result;
}

}  // namespace Common::Registry
