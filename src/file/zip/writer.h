#pragma once

#include <memory>

#include "file/dir.h"

// An archive that takes one change, made in place: a second is refused, and the directory goes on showing the archive
// as it was opened. Nothing else may use the archive while the change is under way.
//
// A change that is refused or fails leaves the archive as it was, unless the file fails again while it is being put
// back. An archive in an ELF section, or one whose entries the change would harm, is refused.
class zipw_file : public virtual si_dir {
 public:
  // A new deflated entry, or null. Its name is the low byte of each unit of `name`. Destroying it completes it; when
  // that or a write fails the archive is put back as it was, and the failure is this writer's last error. An entry that
  // saw no write, not even an empty one, is not added.
  virtual o_file* Create(const char16_t* name) = 0;
  // Removes the first entry that matches, unless it is the archive's only one. The outcome is the last error.
  virtual void Remove(const char16_t* name) = 0;
};

// Opens `file` as an archive to change and takes it over. Null when it is no archive.
std::unique_ptr<zipw_file> OpenZipWriter(std::unique_ptr<rio_file> file);
