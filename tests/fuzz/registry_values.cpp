/*
 * Feeds a key file through the registry document, writes each decodable value back as it was read,
 * and merges the result with the file's tree. The merged text must load again, and saving it once
 * more must give the same text. The input is parsed twice, because the document takes over one
 * tree while the merge needs another. Input that does not load ends the run without a finding.
 */
#include <memory>
#include <string>
#include <vector>

#include <boost/variant/get.hpp>

#include "fuzz/fuzz.h"
#include "registry/document.h"
#include "registry/elements.h"
#include "registry/handles.h"
#include "registry/tag_item.h"
#include "support/files.h"
#include "xml/xml.h"

namespace {

using Common::RegistryValue;

// Sets every value below `key` that decodes to what it decodes to.
void RewriteValues(Common::RegKey& key) {
  for (const auto entry = key.GetValueIterator(); entry->IsValid(); entry->Next()) {
    const std::unique_ptr<Common::RegValue> value = entry->Open();
    RegistryValue read;
    // GetValue returns an error, so a true result means that the value cannot be decoded and is
    // skipped.
    if (value->GetValue(read, false)) continue;
    RegistryValue again;
    Require(!value->SetValue(read) && !value->GetValue(again, false), "what was set can be read");
    // The form of a list has no room for an empty string at its end.
    auto* const list = boost::get<std::vector<String>>(&read);
    // A list of "a" and "" is expected back as "a" alone, while a list of just one empty string is
    // compared as it is.
    if (list && list->size() > 1 && list->back().empty()) list->pop_back();
    Require(again == read, "what was set reads back");
  }
  // The opened key is a temporary that lives until the recursive call has returned.
  for (const auto entry = key.GetKeyIterator(); entry->IsValid(); entry->Next()) RewriteValues(*entry->Open());
}

std::unique_ptr<XmlTag> Load(std::string_view content) {
  std::unique_ptr<XmlTag> root;
  return XmlLoad(root, *Testing::MemoryFileWith(content)) ? std::move(root) : nullptr;
}

std::string Save(const XmlTag& root) {
  const auto file = Common::CreateMemoryFile();
  XmlSave(&root, *file, kXmlIndent);
  return Testing::ContentOf(*file);
}

}  // namespace

// The input is a key file.
void FuzzOne(std::string_view input) {
  using namespace Common::Registry;
  const std::unique_ptr<XmlTag> on_disk = Load(input);
  if (!on_disk) return;
  const String name = on_disk->getString(kNameAttribute);
  Document document(name, Load(input));
  RewriteValues(*OpenTree(name, std::make_unique<TagItem>(document, document.Root())));

  const std::string written = Save(*document.MergedWith(on_disk.get()));
  std::unique_ptr<XmlTag> reloaded = Load(written);
  Require(reloaded != nullptr, "what was written back loads");
  Require(Save(*Document(name, std::move(reloaded)).MergedWith(nullptr)) == written, "a write-back keeps every value");
}
