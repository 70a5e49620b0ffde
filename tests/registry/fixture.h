/*
 * Gives registry tests a throwaway registry in a temporary folder and short helpers to work on it.
 * The helpers turn a returned Common::Error into an exception, so setup steps need no checks of
 * their own. Keys and values come back as owning pointers, and edits reach the key file once the
 * handles are released, so the moment a test drops a handle matters.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/variant/get.hpp>
#include <gmock/gmock.h>

#include "registry/registry.h"
#include "support/errors.h"
#include "support/sandbox.h"

namespace Testing {

using KeyPtr = std::unique_ptr<Common::RegKey>;
using ValuePtr = std::unique_ptr<Common::RegValue>;

inline void OrThrow(const Common::Error& error) {
  if (error) throw std::runtime_error(testing::PrintToString(error));
}

inline KeyPtr Open(Common::RegKey& parent, const String& path) {
  KeyPtr key;
  OrThrow(parent.OpenSubkey(path.c_str(), key));
  return key;
}

inline KeyPtr Create(Common::RegKey& parent, const String& path) {
  KeyPtr key;
  OrThrow(parent.CreateSubkey(path.c_str(), key));
  return key;
}

// The returned handle is still open. A caller that ignores it, as in Set(*App(), ...), drops it at
// the end of that statement and so lets the edit go to the file.
inline ValuePtr Set(Common::RegKey& key, const String& name, const Common::RegistryValue& content) {
  ValuePtr value;
  OrThrow(key.CreateValue(name.c_str(), value));
  OrThrow(value->SetValue(content));
  return value;
}

template <typename Handle>
std::string NameOf(Handle& handle) {
  String name;
  OrThrow(handle.GetName(name));
  return Common::Utf16ToUtf8String(name);
}

template <typename Iterator>
std::vector<std::string> Names(std::unique_ptr<Iterator> entry) {
  std::vector<std::string> names;
  // The opened handle is a temporary that lives until its name has been copied.
  for (; entry->IsValid(); entry->Next()) names.push_back(NameOf(*entry->Open()));
  return names;
}

// The string values and the subkeys of `key`, as "a=1 b=2 K{ c=3 } ".
inline std::string Dump(Common::RegKey& key) {
  std::string text;
  // Values come before subkeys, whatever their order in the file.
  for (const auto entry = key.GetValueIterator(); entry->IsValid(); entry->Next()) {
    const ValuePtr value = entry->Open();
    Common::RegistryValue content;
    OrThrow(value->GetValue(content, false));
    // boost::get throws for any other type, so Dump suits only trees whose values are strings.
    text += NameOf(*value) + "=" + Common::Utf16ToUtf8String(boost::get<String>(content)) + " ";
  }
  for (const auto entry = key.GetKeyIterator(); entry->IsValid(); entry->Next()) {
    const KeyPtr subkey = entry->Open();
    text += NameOf(*subkey) + "{ " + Dump(*subkey) + "} ";
  }
  return text;
}

// Nothing is escaped: name and text must already be valid XML.
inline std::string ValueXml(const std::string& name, const std::string& text) {
  return "<value name='" + name + "' type='TString'>" + text + "</value>";
}

// A registry in a temporary folder. Most tests use its key file "App".
class RegistryTest : public testing::Test {
 protected:
  // Each call gives a key of a new tree.
  KeyPtr Root(RegistryRoot root) const {
    KeyPtr key;
    OrThrow(Common::CreateRegistryTree(key, root, false, folders_));
    return key;
  }
  // The root handle ends with this statement, while the opened key stays usable. Two calls give
  // two trees, which meet only through the files.
  KeyPtr Folder() const { return Open(*Root(HKEY_LOCAL_MACHINE), u"Software\\Vostrel"); }
  KeyPtr App() const { return Create(*Folder(), u"App"); }

  void WriteApp(const std::string& entries) const {
    WriteDiskFile(app_file_, "<registry name='App'>" + entries + "</registry>");
  }

  // Must stay the first member, since the paths below are initialized from it.
  const TempDir temp_;
  const std::filesystem::path machine_ = temp_ / "etc/machine";
  const std::filesystem::path app_file_ = machine_ / "App.config";
  const std::filesystem::path temp_file_ = machine_ / "App.config.tmp";
  Common::RegistryFolders folders_{machine_.u16string(), (temp_ / "user").u16string()};
};

}  // namespace Testing
