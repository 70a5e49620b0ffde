#include "resource/string_table.h"

#include <atomic>
#include <optional>
#include <utility>

#include "base/assertion.h"
#include "file/memory_file.h"
#include "resource/archive.h"
#include "resource/language_change.h"
#include "resource/localized.h"
#include "xml/xml.h"

namespace Common {
namespace {

constexpr ErrorSource kTableSource{"core/common/resource/xml_resource_dynamic_impl"};
constexpr ErrorSource kLoaderSource{"core/common/xml_resource"};

constinit std::atomic<std::int64_t> language_generation = 0;

// The resource is read whole before it is parsed, since only that tells whether it is damaged.
std::unique_ptr<XmlTag> LoadDocument(i_dir* archive, std::string_view name) {
  const std::optional<std::string> bytes = ReadResource(archive, name);
  const std::unique_ptr<MemoryFile> file = CreateMemoryFile();
  if (!bytes || !WriteAll(*file, bytes->data(), bytes->size())) return nullptr;
  file->Rewind();
  std::unique_ptr<XmlTag> root;
  return XmlLoad(root, *file) ? std::move(root) : nullptr;
}

const char16_t* FindAttribute(const XmlTag& tag, std::string_view name) {
  const auto attribute = tag.Attributes().find(name);
  return attribute == tag.Attributes().end() ? nullptr : attribute->second.c_str();
}

}  // namespace

XmlStringTable::XmlStringTable(i_dir* archive, std::string resource_name)
    : archive_(archive), resource_name_(std::move(resource_name)) {}

std::unique_ptr<XmlStringTable> XmlStringTable::Create(i_dir* archive, std::string resource_name) {
  AddLanguageChangeCallback(OnLanguageChanged);
  std::unique_ptr<XmlStringTable> table(new XmlStringTable(archive, std::move(resource_name)));
  return table->CurrentRoot() ? std::move(table) : nullptr;
}

const char16_t* XmlStringTable::Lookup(std::string_view name) {
  const XmlTag* const root = CurrentRoot();
  if (!root) return nullptr;

  const String wanted = Widen(name);
  for (const std::unique_ptr<XmlTag>& entry : root->Children()) {
    if (entry->Name() != "string") continue;
    Verify(entry->Children().empty(), "(*iter)->Text.size() == 1", kTableSource, 96);
    const char16_t* const entry_name = FindAttribute(*entry, "name");
    if (entry_name && entry_name == wanted) return entry->Text().front().c_str();
  }
  Verify(false, "false", kTableSource, 104);
  return nullptr;
}

const char16_t* XmlStringTable::FindRootAttribute(std::string_view name) {
  const XmlTag* const root = CurrentRoot();
  return root ? FindAttribute(*root, name) : nullptr;
}

const XmlTag* XmlStringTable::CurrentRoot() {
  const ScopedLock lock(mutex_);
  if (const std::int64_t generation = language_generation; generation != generation_) {
    documents_.push_back(LoadDocument(archive_, resource_name_));
    generation_ = generation;
  }
  return documents_.back().get();
}

void OnLanguageChanged() { ++language_generation; }

XmlStringTable* ResourceLoader() {
  static const std::unique_ptr<XmlStringTable> kTable = [] {
    std::unique_ptr<XmlStringTable> table = XmlStringTable::Create(GetResourceContainer(), "resource.xml");
    Verify(table != nullptr, "ResourceLoader", kLoaderSource, 24);
    return table;
  }();
  return kTable.get();
}

const char16_t* LookupResourceString(std::string_view name) {
  XmlStringTable* const table = ResourceLoader();
  return table ? table->Lookup(name) : nullptr;
}

}  // namespace Common
