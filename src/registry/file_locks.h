#pragma once

#include <sys/stat.h>

#include <string>

#include "base/non_copyable.h"
#include "base/unique_fd.h"

// The locks on key files and their folders; each waits until it is granted. Paths are native.
//
// Those of the file layer will not do: they belong to the process, so they let its other threads in, and they end when
// any of them closes the file. These belong to their object.
namespace Common::Registry {

// Whoever replaces or removes a key file holds this, since a file that does not exist yet cannot be locked.
// Readers do not need it.
class FolderLock : NonCopyable {
 public:
  explicit FolderLock(const std::string& path);
  ~FolderLock();

  explicit operator bool() const { return static_cast<bool>(folder_); }

 private:
  UniqueFd folder_;
};

// A record lock on the first byte of a regular file.
class KeyFileLock : NonCopyable {
 public:
  // An exclusive lock needs the right to write, and is on the file that `path` leads to once it is granted.
  enum class Kind { Shared, Exclusive };

  KeyFileLock(const std::string& path, Kind kind);
  ~KeyFileLock() { Release(); }

  explicit operator bool() const { return static_cast<bool>(file_); }
  // There is no lock because there is no file.
  bool IsFileMissing() const { return missing_; }

  // Of the locked file.
  int Descriptor() const { return file_.Get(); }
  const struct stat& Status() const { return status_; }

 private:
  void Acquire(const std::string& path, Kind kind);
  void Release();
  bool IsReachedBy(const std::string& path) const;

  UniqueFd file_;
  struct stat status_ {};
  bool missing_ = false;
};

}  // namespace Common::Registry
