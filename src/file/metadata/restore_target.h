#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "base/non_copyable.h"
#include "file/dir.h"
#include "file/metadata/chunk_stream.h"
#include "file/metadata/chunks.h"

// The entry that a restore makes. Unless it is kept or is a directory, it is removed with this object.
class restore_target : Common::NonCopyable {
 public:
  // Both outlive the object.
  restore_target(o_dir& directory, const char16_t* name) : directory_(directory), name_(name) {}
  ~restore_target();

  bool IsCreated() const { return type_.has_value(); }
  // Null unless a file was created. It stays open and locked.
  ro_file* FileTarget() const { return file_.get(); }
  void Keep() { kept_ = true; }
  // Whether the file was in the directory before, and was emptied.
  bool Emptied() const { return emptied_; }

  // Each creates the entry unless it was created before, which as another type is `FileError::Corrupted`.
  // A file that is in the directory already is emptied, and a directory is used as it is, but not through a symbolic
  // link. A symbolic link gives way to a file. A new file is accessible to its owner alone.
  Common::Error MayCreateFile();
  Common::Error MayCreateDirectory();
  Common::Error MayCreateNode(entry_type type, std::uint32_t mode, DeviceNumber device);
  Common::Error MayCreateSymLink(const char16_t* link_target);

  // What the directory does not support for this entry is no failure.
  Common::Error SetDOSAttributes(std::uint32_t attributes);
  Common::Error SetTimes(EntryTimes times);
  Common::Error SetUnixOwner(std::uint32_t owner, std::uint32_t group);
  Common::Error SetUnixPermissions(std::uint32_t mode);
  // As far as it works.
  void SetEntryValue(std::uint32_t value);

  // What `callback` wants done about `failure`. Without one the restore goes on.
  backup_callback::answer Ask4SecurityWriting(backup_callback* callback, const Common::Error& failure);

 private:
  template <typename Create>
  Common::Error MayCreate(entry_type type, Create create);
  // Takes the directory's error.
  Common::Error Absorb(const Common::ErrorType& tolerated);
  // Of what has the name now, if that can be told. Only a lack of memory stays as the directory's error.
  std::optional<entry_type> ExistingType();

  o_dir& directory_;
  const char16_t* name_;
  std::optional<entry_type> type_;
  std::unique_ptr<ro_file> file_;
  bool kept_ = false;
  bool emptied_ = false;
};
