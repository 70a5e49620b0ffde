#include "file/create_dir.h"

#include <memory>
#include <vector>

namespace {

Common::Error CreateItself(rio_dir& dir, const access_rights* rights) {
  dir.CreateDir(u".", rights);
  Common::Error error = dir.TakeLastError();
  return error.HasInChain(FileError::AlreadyExists.code) ? Common::Error() : error;
}

// False at the root, whose parent is itself.
bool IsRealParent(rio_dir& parent, rio_dir& child) {
  if (parent.CompareDir(&child) != dir_relation::Inside) return false;
  const char16_t* const path = parent.GetFullPath();
  return path && *path != 0;
}

}  // namespace

Common::Error CreateDirWithParents(rio_dir& dir, const access_rights* rights) {
  if (std::unique_ptr<i_dir::iterator>(dir.GetSelfIterator())) return {};

  std::unique_ptr<rio_dir> parent(dir.OpenDir(u".."));
  Common::Error error = CreateItself(dir, rights);
  if (!error) return {};

  std::vector<std::unique_ptr<rio_dir>> missing;  // The nearest ancestor first.
  for (;;) {
    if (!parent || !IsRealParent(*parent, missing.empty() ? dir : *missing.back())) return error;
    error = CreateItself(*parent, rights);
    if (!error) break;
    missing.push_back(std::move(parent));
    parent = std::unique_ptr<rio_dir>(missing.back()->OpenDir(u".."));
  }

  for (; !missing.empty() && !error; missing.pop_back()) error = CreateItself(*missing.back(), rights);
  return error ? error : CreateItself(dir, rights);
}
