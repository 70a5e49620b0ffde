#pragma once

#include <memory>
#include <utility>

#include "file/dir.h"
#include "file/zip/iterator.h"
#include "file/zip/state.h"

// An archive as one flat, read-only directory. `no_lock` means nothing to it.
class zip_file_impl : public virtual si_dir {
 public:
  explicit zip_file_impl(std::shared_ptr<zip_file_state> state) : state_(std::move(state)) {}

  // A damaged entry opens as a file that holds the error.
  si_file* OpenI(const char16_t* name, bool no_lock) override;
  si_file* OpenI(iterator& entry, bool no_lock) override;
  si_file* OpenI(const file_identifier* entry, bool no_lock) override;

  // Only "." opens.
  si_dir* OpenDir(const char16_t* name) override;
  si_dir* OpenDir(iterator& entry) override;
  si_dir* OpenDir(const file_identifier* entry) override;
  si_dir* OpenContainingDir(const char16_t*& path) override;

  iterator* GetIterator() override;
  // A name that matches no entry is `FileError::EndOfFile`, here and in `OpenI`.
  iterator* GetIterator(const char16_t* name) override;
  iterator* GetIterator(const file_identifier* entry) override;
  iterator* GetSelfIterator() override;

  dir_relation CompareDir(i_dir* other) override;
  int CompareIdentifiers(const file_identifier* left, const file_identifier* right) override;

 protected:
  const std::shared_ptr<zip_file_state>& State() const { return state_; }

 private:
  // Like `CentralDirectory::Find`, but a miss is the last error.
  Zip::EntryRun LookUp(const char16_t* name);
  si_file* Open(const Zip::Entry& entry);
  iterator* Iterate(Zip::Place place);
  si_dir* Duplicate();

  const std::shared_ptr<zip_file_state> state_;
};
