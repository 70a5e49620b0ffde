#pragma once

#include <atomic>
#include <cstdint>
#include <utility>

#include "file/file.h"

// The directory interfaces. The order of the declarations is the order of the slots that the agent relies on.
//
// Names are NUL-terminated and relative to the directory. The caller owns every object that an operation returns; the
// pointers are raw because the operations are covariant. An opener that fails returns null and keeps the error, or
// returns an object that holds the error. `no_lock` opens a file without the lock on the whole of it.

class i_dir;

// Names an entry to the directory that made it. It may outlive its iterator.
class file_identifier {
 public:
  virtual ~file_identifier() = default;

  // Null when there is no memory.
  virtual file_identifier* Clone() const = 0;
};

// Told when a directory has changed. It counts its holders, and the last one to let go deletes it.
class dir_notification {
 public:
  // Called on the watcher's thread.
  virtual void Notify(i_dir* changed) = 0;
  virtual ~dir_notification() = default;

  void AddReference() { references_.fetch_add(1, std::memory_order_relaxed); }
  void Release() {
    if (references_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
  }

 private:
  std::atomic<std::int64_t> references_ = 1;  // Its maker's.
};

struct access_rights {
  std::uint32_t reserved = 0;
  std::uint32_t unix_mode = 0;
};

enum class entry_type : std::uint32_t {
  File = 0,
  CharacterDevice = 1,
  BlockDevice = 2,
  Fifo = 3,
  Socket = 4,
  SymLink = 5,
  Directory = 128,
};

// Where another directory lies, seen from this one.
enum class dir_relation : std::int32_t { Same = 0, Inside = 1, Elsewhere = 2 };

class i_dir : public virtual file_object {
 public:
  class iterator;

  virtual si_file* OpenI(const char16_t* name, bool no_lock) = 0;
  virtual si_file* OpenI(iterator& entry, bool no_lock) = 0;
  virtual si_file* OpenI(const file_identifier* entry, bool no_lock) = 0;
  virtual i_dir* OpenDir(const char16_t* name) = 0;
  virtual i_dir* OpenDir(iterator& entry) = 0;
  virtual i_dir* OpenDir(const file_identifier* entry) = 0;
  // Opens the directory that holds the last element of `path`, and advances `path` to that element.
  virtual i_dir* OpenContainingDir(const char16_t*& path) = 0;
  // Another object on the same directory.
  virtual i_dir* Reopen() { return nullptr; }
  virtual i_dir* OpenSpecialDir(std::uint32_t kind);

  // On the first entry, on the named one, or on the directory's own.
  virtual iterator* GetIterator() = 0;
  virtual iterator* GetIterator(const char16_t* name) = 0;
  virtual iterator* GetIterator(const file_identifier* entry) = 0;
  virtual iterator* GetSelfIterator() = 0;

  // The directory owns the text. Null when it has no path.
  virtual const char16_t* GetFullPath() { return nullptr; }
  virtual dir_relation CompareDir(i_dir* other) = 0;
  // 0 when both name the same entry.
  virtual int CompareIdentifiers(const file_identifier* left, const file_identifier* right) = 0;
  virtual std::uint32_t GetFlags() { return 0x89; }
  virtual void GetDriveSize(std::uint64_t* total, std::uint64_t* free, std::uint64_t* available);
  virtual void GetVolumeLabel(char16_t* buffer, std::uint32_t length);
  virtual bool IsSeparator(char16_t unit) { return unit == u'/' || unit == u'\\'; }
  virtual char16_t GetSeparator() { return u'\\'; }
  virtual bool IsPosix() { return false; }
  void IOCTL(ioctl_request& request) override;

  // Holds a reference to `callback` until another call replaces it; null ends the watch.
  virtual void EnableNotification(dir_notification* callback);
  // Asks for the next change, after one was reported.
  virtual void ContinueNotification() {}

  // Where `entry` really lies. By default that is where it was: a new object on this directory and a copy of `entry`.
  virtual std::pair<i_dir*, file_identifier*> ResolveSymLinks(const file_identifier* entry);

  virtual std::uint64_t Reserved26() { return 0; }
  virtual std::pair<std::uint64_t, std::uint64_t> Reserved27() { return {}; }
  virtual std::uint64_t Reserved28() { return 0; }

  ~i_dir() override = default;
};

// Stands on an entry for as long as it holds no error. Its texts live until it moves.
// Times are milliseconds since 1970-01-01 UTC.
class i_dir::iterator : public virtual file_object {
 public:
  // An attribute that the directory does not have.
  static constexpr std::uint32_t kUnknown = 0xFFFFFFFF;

  ~iterator() override = default;

  // Past the last entry the iterator holds `FileError::EndOfFile`.
  virtual void Next() = 0;
  virtual file_identifier* GetIdentifier() = 0;
  virtual const char16_t* GetName() = 0;
  virtual std::uint64_t Reserved5() { return 0; }
  virtual const char16_t* GetNameVariant() { return GetName(); }
  virtual std::uint64_t Reserved7() { return 0; }
  virtual std::uint64_t GetSize() = 0;
  virtual std::uint64_t GetAllocatedSize() { return GetSize(); }
  virtual entry_type GetType() = 0;
  virtual std::int64_t GetModificationTime() { return 0; }
  virtual std::int64_t GetChangeTime() { return 0; }
  virtual std::int64_t GetCreationTime() { return 0; }
  virtual std::int64_t GetAccessTime() { return 0; }
  virtual std::uint32_t GetDOSAttributes() { return kUnknown; }
  // With the type bits.
  virtual std::uint32_t GetUnixMode() { return kUnknown; }
  virtual bool IsHidden() { return false; }
  virtual std::uint32_t GetUnixOwner() { return kUnknown; }
  virtual std::uint32_t GetUnixGroup() { return kUnknown; }
  virtual std::uint64_t Reserved20() { return 0; }
  virtual std::uint32_t GetLinkCount() { return 1; }
  virtual std::uint32_t GetDeviceMajor() { return 0; }
  virtual std::uint32_t GetDeviceMinor() { return 0; }
  virtual std::uint64_t Reserved24() { return 1; }
  virtual std::uint64_t GetInode() { return 0; }
  virtual const char16_t* GetSymLinkTarget() { return nullptr; }
};

// A directory whose files are read from start to end.
class si_dir : public i_dir {
 public:
  si_dir* OpenDir(const char16_t* name) override = 0;
  si_dir* OpenDir(iterator& entry) override = 0;
  si_dir* OpenDir(const file_identifier* entry) override = 0;
  si_dir* OpenContainingDir(const char16_t*& path) override = 0;
  si_dir* Reopen() override { return nullptr; }
  si_dir* OpenSpecialDir(std::uint32_t kind) override;
};

// A directory whose files are read at any position.
class ri_dir : public si_dir {
 public:
  ri_file* OpenI(const char16_t* name, bool no_lock) override = 0;
  ri_file* OpenI(iterator& entry, bool no_lock) override = 0;
  ri_file* OpenI(const file_identifier* entry, bool no_lock) override = 0;
  ri_dir* OpenDir(const char16_t* name) override = 0;
  ri_dir* OpenDir(iterator& entry) override = 0;
  ri_dir* OpenDir(const file_identifier* entry) override = 0;
  ri_dir* OpenContainingDir(const char16_t*& path) override = 0;
  ri_dir* Reopen() override { return nullptr; }
  ri_dir* OpenSpecialDir(std::uint32_t kind) override;
};

class ro_dir;

// What is not pure here is by default not supported. `rights` may be null where an entry is created.
class o_dir : public virtual file_object {
 public:
  virtual ro_file* OpenO(const char16_t* name, bool no_lock) = 0;
  virtual void Remove(const char16_t* name) = 0;
  virtual void Rename(const char16_t* old_name, const char16_t* new_name) = 0;
  virtual void CreateHardLink(const char16_t* new_name, const char16_t* existing_name);
  virtual void CreateSymLink(const char16_t* new_name, const char16_t* target);
  virtual void CreateDir(const char16_t* name, const access_rights* rights) = 0;
  virtual void RemoveDir(const char16_t* name) = 0;
  virtual void SetAccessRights(const char16_t* name, const access_rights* rights);
  virtual void SetDOSAttributes(const char16_t* name, std::uint32_t attributes);
  virtual void SetUnixPermissions(const char16_t* name, std::uint32_t mode);
  virtual void SetUnixOwner(const char16_t* name, std::uint32_t owner, std::uint32_t group);
  virtual void CreateDeviceNode(const char16_t* name, entry_type type, std::uint32_t mode, std::uint32_t major,
                                std::uint32_t minor);
  void IOCTL(ioctl_request& request) override;

  // Creates the file, or empties the one that is there.
  ro_file* Create(const char16_t* name, bool no_lock, const access_rights* rights) {
    return CreateForOutput(name, no_lock, rights);
  }
  ro_dir* OpenDir(const char16_t* name) { return OpenDirForOutput(name); }
  ro_dir* OpenContainingDir(const char16_t*& path) { return OpenContainingDirForOutput(path); }

 private:
  // Under names of their own, so that in `rio_dir` they keep slots beside their namesakes.
  virtual ro_file* CreateForOutput(const char16_t* name, bool no_lock, const access_rights* rights) = 0;
  virtual ro_dir* OpenDirForOutput(const char16_t* name) = 0;
  virtual ro_dir* OpenContainingDirForOutput(const char16_t*& path) = 0;

 public:
  ~o_dir() override = default;
};

class ro_dir : public o_dir {};

class rio_dir : public ri_dir, public ro_dir {
 public:
  rio_dir* OpenDir(const char16_t* name) override = 0;
  rio_dir* OpenDir(iterator& entry) override = 0;
  rio_dir* OpenDir(const file_identifier* entry) override = 0;
  rio_dir* OpenContainingDir(const char16_t*& path) override = 0;
  rio_dir* Reopen() override { return OpenDir(u"."); }
  rio_dir* OpenSpecialDir(std::uint32_t kind) override;
  void IOCTL(ioctl_request& request) override { i_dir::IOCTL(request); }

  ro_file* OpenO(const char16_t* name, bool no_lock) override = 0;
  virtual ro_file* OpenO(iterator& entry, bool no_lock) = 0;
  virtual ro_file* OpenO(const file_identifier* entry, bool no_lock) = 0;
  virtual rio_file* OpenIO(const char16_t* name, bool no_lock) = 0;
  virtual rio_file* OpenIO(iterator& entry, bool no_lock) = 0;
  virtual rio_file* OpenIO(const file_identifier* entry, bool no_lock) = 0;
  virtual rio_file* Create(const char16_t* name, bool no_lock, const access_rights* rights) = 0;

 private:
  ro_file* CreateForOutput(const char16_t* name, bool no_lock, const access_rights* rights) override {
    return Create(name, no_lock, rights);
  }
  ro_dir* OpenDirForOutput(const char16_t* name) override { return OpenDir(name); }
  ro_dir* OpenContainingDirForOutput(const char16_t*& path) override { return OpenContainingDir(path); }
};
