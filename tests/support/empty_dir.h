/*
 * Supplies the overrides a test directory needs when it has nothing to list or open. The return
 * types are deduced from the interface's own functions, so the same overrides fit a read-only
 * interface and one whose functions return wider types.
 */
#pragma once

#include <utility>

#include "file/dir.h"

namespace Testing {

// A readable directory of the interface `Directory`, without entries, that opens nothing but itself anew.
template <typename Self, typename Directory>
class EmptyDir : public Directory {
  using Opened = decltype(std::declval<Directory&>().OpenDir(u""));
  using Readable = decltype(std::declval<Directory&>().OpenI(u"", false));

 public:
  using iterator = i_dir::iterator;

  Readable OpenI(const char16_t*, bool) override { return nullptr; }
  Readable OpenI(iterator&, bool) override { return nullptr; }
  Readable OpenI(const file_identifier*, bool) override { return nullptr; }
  // Succeeds for whatever name is given. Self must be default-constructible, and the new object is
  // a separate one that the caller has to release.
  Opened OpenDir(const char16_t*) override { return new Self; }
  Opened OpenDir(iterator&) override { return nullptr; }
  Opened OpenDir(const file_identifier*) override { return nullptr; }
  Opened OpenContainingDir(const char16_t*&) override { return nullptr; }
  iterator* GetIterator() override { return nullptr; }
  iterator* GetIterator(const char16_t*) override { return nullptr; }
  iterator* GetIterator(const file_identifier*) override { return nullptr; }
  iterator* GetSelfIterator() override { return nullptr; }
  dir_relation CompareDir(i_dir*) override { return dir_relation::Elsewhere; }
  // Nonzero even for an identifier compared with itself, so no two count as equal.
  int CompareIdentifiers(const file_identifier*, const file_identifier*) override { return 1; }
};

}  // namespace Testing
