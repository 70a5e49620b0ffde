/*
 * Models a guest's directory on top of a map from names to opening functions. Opening by name
 * calls the stored function, and removing erases the entry; both change or read the caller's map
 * directly, so a test can inspect it afterwards. The remaining operations are inert.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "file/dir.h"
#include "support/files.h"

namespace Testing {

// The files of a `FakeDir`, each as the function that opens it.
using FakeFolder = std::map<String, std::function<std::unique_ptr<ri_file>()>>;

// A directory as the agent would implement it for a guest: files can be opened by name and removed, and no more.
class FakeDir : public rio_dir {
 public:
  explicit FakeDir(FakeFolder& folder) : folder_(folder) {}

  void Remove(const char16_t* name) override {
    // Erase returns the number of entries removed, so 0 means that the name was absent, which is
    // reported as an error.
    if (folder_.erase(name) == 0) Fail(FileError::NotFound, {});
  }
  ri_file* OpenI(const char16_t* name, bool) override {
    const auto found = folder_.find(name);
    // The function runs at every opening, so it can give a new file, a faulty one or none at all.
    // Ownership passes to the caller.
    return found == folder_.end() ? Fail(FileError::NotFound, {}) : found->second().release();
  }
  // The name is ignored: any subdirectory is another view of the same map, and the caller owns it.
  rio_dir* OpenDir(const char16_t*) override { return new FakeDir(folder_); }

  // From here on the stubs return null without recording an error, unlike the lookup by name
  // above, which reports NotFound.
  ri_file* OpenI(iterator&, bool) override { return nullptr; }
  ri_file* OpenI(const file_identifier*, bool) override { return nullptr; }
  rio_dir* OpenDir(iterator&) override { return nullptr; }
  rio_dir* OpenDir(const file_identifier*) override { return nullptr; }
  rio_dir* OpenContainingDir(const char16_t*&) override { return nullptr; }
  iterator* GetIterator() override { return nullptr; }
  iterator* GetIterator(const char16_t*) override { return nullptr; }
  iterator* GetIterator(const file_identifier*) override { return nullptr; }
  iterator* GetSelfIterator() override { return nullptr; }
  dir_relation CompareDir(i_dir*) override { return dir_relation::Elsewhere; }
  int CompareIdentifiers(const file_identifier*, const file_identifier*) override { return 1; }
  ro_file* OpenO(const char16_t*, bool) override { return nullptr; }
  ro_file* OpenO(iterator&, bool) override { return nullptr; }
  ro_file* OpenO(const file_identifier*, bool) override { return nullptr; }
  rio_file* OpenIO(const char16_t*, bool) override { return nullptr; }
  rio_file* OpenIO(iterator&, bool) override { return nullptr; }
  rio_file* OpenIO(const file_identifier*, bool) override { return nullptr; }
  rio_file* Create(const char16_t*, bool, const access_rights*) override { return nullptr; }
  // The map stays as it was, so a test can't observe a rename through this class.
  void Rename(const char16_t*, const char16_t*) override {}
  void CreateDir(const char16_t*, const access_rights*) override {}
  void RemoveDir(const char16_t*) override {}

 private:
  // Held by reference, so the folder must outlive this directory and those opened from it.
  FakeFolder& folder_;
};

}  // namespace Testing
