#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "base/text.h"
#include "file/dir.h"
#include "file/posix/file.h"

struct notification_node;

// A local directory. It is nothing but an absolute path: whether the directory exists shows only when an operation
// needs it. Names may be paths; "." and ".." in them are resolved in the text alone.
//
// Unless `no_lock`, a file is locked against other processes for as long as it is open: shared when it is only read,
// else exclusive. The openers do not wait for that lock; they fail with `FileError::AccessDenied`.
class posix_dir final : public rio_dir {
 public:
  class stat_iterator;
  class iterator;
  class self_iterator;

  // `native_path` is absolute and, unless it is the root, does not end in '/'. With `watch`, the object shares the
  // watch of another on the same directory.
  explicit posix_dir(std::string native_path, std::shared_ptr<notification_node> watch = nullptr)
      : native_path_(std::move(native_path)), watch_(std::move(watch)) {}

  const std::string& NativePath() const { return native_path_; }

  // The native path of an entry, which clears the last error. Empty, with `FileError::OpenFailed`, for a name that
  // cannot be converted, and for an iterator or identifier that is not ours or stands for no entry. Also empty
  // when there is no memory.
  std::string GetPath(const char16_t* name);
  std::string GetPath(i_dir::iterator& entry);
  std::string GetPath(const file_identifier* entry);

  rio_dir* OpenDir(const char16_t* name) override;
  rio_dir* OpenDir(i_dir::iterator& entry) override;
  rio_dir* OpenDir(const file_identifier* entry) override;
  rio_dir* OpenContainingDir(const char16_t*& path) override;
  rio_dir* OpenSpecialDir(std::uint32_t kind) override;

  ri_file* OpenI(const char16_t* name, bool no_lock) override;
  ri_file* OpenI(i_dir::iterator& entry, bool no_lock) override;
  ri_file* OpenI(const file_identifier* entry, bool no_lock) override;
  ro_file* OpenO(const char16_t* name, bool no_lock) override;
  ro_file* OpenO(i_dir::iterator& entry, bool no_lock) override;
  ro_file* OpenO(const file_identifier* entry, bool no_lock) override;
  rio_file* OpenIO(const char16_t* name, bool no_lock) override;
  rio_file* OpenIO(i_dir::iterator& entry, bool no_lock) override;
  rio_file* OpenIO(const file_identifier* entry, bool no_lock) override;
  rio_file* Create(const char16_t* name, bool no_lock, const access_rights* rights) override;

  // The iterator of an empty directory holds `FileError::EndOfFile`; every other failure gives null.
  i_dir::iterator* GetIterator() override;
  i_dir::iterator* GetIterator(const char16_t* name) override;
  i_dir::iterator* GetIterator(const file_identifier* entry) override;
  i_dir::iterator* GetSelfIterator() override;

  // Ends in '/'. Null when there is no memory.
  const char16_t* GetFullPath() override;
  dir_relation CompareDir(i_dir* other) override;
  int CompareIdentifiers(const file_identifier* left, const file_identifier* right) override;
  std::uint32_t GetFlags() override { return 0x83; }
  void GetDriveSize(std::uint64_t* total, std::uint64_t* free, std::uint64_t* available) override;
  bool IsSeparator(char16_t unit) override { return unit == u'/'; }
  char16_t GetSeparator() override { return u'/'; }
  bool IsPosix() override { return true; }

  // None of these follows a symbolic link that it is given.
  void Remove(const char16_t* name) override;
  void Rename(const char16_t* old_name, const char16_t* new_name) override;
  void CreateDir(const char16_t* name, const access_rights* rights) override;
  void RemoveDir(const char16_t* name) override;
  void SetAccessRights(const char16_t* name, const access_rights* rights) override;
  void SetUnixOwner(const char16_t* name, std::uint32_t owner, std::uint32_t group) override;
  void SetUnixPermissions(const char16_t* name, std::uint32_t mode) override;
  void CreateDeviceNode(const char16_t* name, entry_type type, std::uint32_t mode, std::uint32_t major,
                        std::uint32_t minor) override;
  void CreateHardLink(const char16_t* new_name, const char16_t* existing_name) override;
  void CreateSymLink(const char16_t* new_name, const char16_t* target) override;

  // Answers the requests of "file/posix/requests.h" and "file/posix/metadata_ioctl.h".
  void IOCTL(ioctl_request& request) override;

  // A change is one of the directory's modification time, or of whether it exists. Changes count from the watcher's
  // first look on. A callback that is under way when the watch ends runs to its end.
  void EnableNotification(dir_notification* callback) override;
  // A callback may call this on the watched directory while another thread uses that.
  void ContinueNotification() override;

 private:
  std::string Join(std::string_view native_name);

  // `path` comes from `GetPath`; when that has failed, so do these.
  posix_dir* NewDir(std::string_view path);
  posix_file* Open(const std::string& path, int flags, bool no_lock, int mode = 0);

  i_dir::iterator* MakeSelfIterator(const std::string& path);

  const std::string native_path_;
  String full_path_;  // Made on first use.
  std::shared_ptr<notification_node> watch_;
};

// The mode of a file that `posix_dir::Create` makes without `access_rights`, before the umask takes its part.
inline constexpr std::uint32_t kDefaultFileMode = 0644;

// Behind a slash, a path resolves only to a directory, and a name can follow.
inline std::string WithTrailingSlash(const std::string& path) { return path.ends_with('/') ? path : path + '/'; }
