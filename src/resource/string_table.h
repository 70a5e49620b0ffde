#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/locks.h"
#include "file/dir.h"
#include "xml/tag.h"

namespace Common {

// The texts of an XML resource whose root holds elements like <string name="key">text</string>, in the preferred
// language. Safe from any thread. A text that is returned lives as long as the table.
class XmlStringTable {
 public:
  // Null when `archive`, which must outlive the table, is null or holds no sound resource of that name.
  static std::unique_ptr<XmlStringTable> Create(i_dir* archive, std::string resource_name);

  // The text of the first entry with exactly that name. Without one it raises an assertion and returns null.
  const char16_t* Lookup(std::string_view name);
  // Null when the root element has no such attribute.
  const char16_t* FindRootAttribute(std::string_view name);

 private:
  XmlStringTable(i_dir* archive, std::string resource_name);

  // The root of the document, which is loaded anew after a change of language. Null when it did not load.
  const XmlTag* CurrentRoot();

  i_dir* const archive_;
  const std::string resource_name_;

  Mutex mutex_;
  std::vector<std::unique_ptr<const XmlTag>> documents_;  // The newest is last.
  std::int64_t generation_ = -1;                          // Of the newest document.
};

// The language-change callback of all tables: each loads its resource anew at its next use.
void OnLanguageChanged();

// The table over "resource.xml" of the module's archive. When the first call cannot make it, it raises an assertion,
// and the table stays null.
XmlStringTable* ResourceLoader();

// `XmlStringTable::Lookup` in that table; null when there is none.
const char16_t* LookupResourceString(std::string_view name);

}  // namespace Common
