#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/error.h"
#include "base/text.h"
#include "file/dir.h"
#include "registry/file_locks.h"
#include "xml/tag.h"

namespace Common::Registry {

// The way to one key file, in turn with all other threads and processes. The file is never written in place, so at any
// moment it is missing or holds a whole document.
class FileAccessor {
 public:
  // Gets the document on disk, null for a file that is missing or empty, and returns the one to take its place.
  using Change = std::function<std::unique_ptr<XmlTag>(const XmlTag* on_disk)>;

  // `folder` outlives the accessor.
  FileAccessor(rio_dir& folder, String name);

  // Null when the file is missing or cannot be read or parsed.
  std::unique_ptr<XmlTag> Load() const;

  // Creates or replaces the file, which keeps its owner and permissions. After a failure, which an assertion reports,
  // the file is as it was.
  void Update(const Change& change) const;

  Error Remove() const;

 private:
  bool LoadXml(std::unique_ptr<XmlTag>& document) const;
  std::unique_ptr<rio_file> CreateTemp(const KeyFileLock& old_file) const;
  bool WriteTemp(const XmlTag& document, const KeyFileLock& old_file) const;
  void CommitTemp() const;

  String TempName() const;
  std::string NativePath(const String& name) const;

  rio_dir& folder_;
  String name_;
};

}  // namespace Common::Registry
