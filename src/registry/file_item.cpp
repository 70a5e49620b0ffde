#include "registry/file_item.h"

#include <new>
#include <utility>

#include "base/assertion.h"
#include "registry/errors.h"

namespace Common::Registry {

FileItem::FileItem(std::shared_ptr<FileAccessor> accessor, const String& key_name)
    : accessor_(std::move(accessor)), document_(key_name, accessor_->Load()), root_(document_, document_.Root()) {}

FileItem::~FileItem() {
  if (!document_.IsChanged() || discarded_) return;
  try {
    accessor_->Update([this](const XmlTag* on_disk) { return document_.MergedWith(on_disk); });
  } catch (const std::bad_alloc&) {
    Verify(false, R"(!"No memory to write the key file")", kSource, 1940);
  }
}

}  // namespace Common::Registry
