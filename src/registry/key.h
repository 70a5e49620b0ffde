#pragma once

#include <memory>

#include "base/error.h"
#include "base/non_copyable.h"
#include "base/text.h"
#include "registry/value.h"

// The keys and values of the settings registry.
//
// A path is names between backslashes; the name of a value is never split. Names match whatever their case, and none
// may be null. An operation that fails leaves its output as it was.
//
// Changes are made in memory. They reach a key's file when the last object that stands in that file is released; if
// they cannot, an assertion reports it. The objects that stem from one opened key may be used on different threads.
// Those of a deleted entry stay alive, know their name and fail otherwise.
namespace Common {

class RegValue : NonCopyable {
 public:
  virtual ~RegValue() = default;

  // `option` has no effect.
  virtual Error GetValue(RegistryValue& value, bool option) = 0;
  virtual Error SetValue(const RegistryValue& value) = 0;
  virtual Error GetName(String& name) = 0;
};

class RegKey : NonCopyable {
 public:
  class Iterator;
  class KeyIterator;
  class ValueIterator;

  virtual ~RegKey() = default;

  virtual Error GetName(String& name) = 0;
  // Null when the key has been deleted.
  virtual std::unique_ptr<ValueIterator> GetValueIterator() = 0;
  virtual std::unique_ptr<KeyIterator> GetKeyIterator() = 0;

  // Opens the value, or adds it as the empty string.
  virtual Error CreateValue(const char16_t* name, std::unique_ptr<RegValue>& value) = 0;
  virtual Error OpenValue(const char16_t* name, std::unique_ptr<RegValue>& value) = 0;
  virtual Error DeleteValue(const char16_t* name) = 0;

  // Opens or adds each key on the path. Those that were added before a failure stay.
  virtual Error CreateSubkey(const char16_t* path, std::unique_ptr<RegKey>& key) = 0;
  virtual Error OpenSubkey(const char16_t* path, std::unique_ptr<RegKey>& key) = 0;
  // Both delete the key with everything below it.
  virtual Error DeleteSubkey(const char16_t* path) = 0;
  virtual Error DeleteSubkeyTree(const char16_t* path) = 0;
};

// Walks the subkeys or the values of a key in the order of their storage. When entries of the key are created or
// deleted meanwhile, it may miss some or still give a deleted one.
class RegKey::Iterator : NonCopyable {
 public:
  virtual ~Iterator() = default;

  virtual void Next() = 0;
  // False at the end, and once the key has been deleted.
  virtual bool IsValid() = 0;
};

// In both kinds of iterator the two openers do the same, and give null when the entry cannot be opened.

class RegKey::KeyIterator : public Iterator {
 public:
  virtual std::unique_ptr<RegKey> Open() = 0;
  virtual std::unique_ptr<RegKey> OpenForWrite() { return Open(); }
};

class RegKey::ValueIterator : public Iterator {
 public:
  virtual std::unique_ptr<RegValue> Open() = 0;
  virtual std::unique_ptr<RegValue> OpenForWrite() { return Open(); }
};

}  // namespace Common
