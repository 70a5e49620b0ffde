#include "registry/merge.h"

#include <map>
#include <string_view>

#include "registry/elements.h"

namespace Common::Registry {
namespace {

// The names point into the documents.
std::map<std::u16string_view, MergeItem> PairEntries(const MergeItem& key, Sort sort) {
  std::map<std::u16string_view, MergeItem> entries;
  for (const auto version : {&MergeItem::original, &MergeItem::edited, &MergeItem::on_disk}) {
    if (!(key.*version)) continue;
    for (const std::unique_ptr<XmlTag>& child : (key.*version)->Children()) {
      const auto name = child->Attributes().find(kNameAttribute);
      if (child->Name() != ElementName(sort) || name == child->Attributes().end()) continue;
      entries[name->second].*version = child.get();
    }
  }
  return entries;
}

bool IsKept(const MergeItem& entry) { return !entry.original || (entry.edited && entry.on_disk); }

// For a value that is kept.
const XmlTag& ChooseVersion(const MergeItem& value) {
  const bool untouched = !value.edited || (value.original && ValueOf(*value.edited) == ValueOf(*value.original));
  return untouched ? *value.on_disk : *value.edited;
}

}  // namespace

void MergeForWrite(const MergeItem& key, XmlTag& result) {
  for (const auto& [name, value] : PairEntries(key, Sort::Value)) {
    if (IsKept(value)) SetValueOf(AppendEntry(result, Sort::Value, String(name)), ValueOf(ChooseVersion(value)));
  }
  for (const auto& [name, subkey] : PairEntries(key, Sort::Key)) {
    if (IsKept(subkey)) MergeForWrite(subkey, AppendEntry(result, Sort::Key, String(name)));
  }
}

}  // namespace Common::Registry
