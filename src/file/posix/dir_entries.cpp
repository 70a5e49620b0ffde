#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <new>
#include <optional>

#include "base/assertion.h"
#include "file/posix/dir.h"
#include "file/posix/entry_formats.h"
#include "file/posix/errors.h"
#include "file/posix/name_codec.h"

using Common::Error;
using Common::ErrorLocation;
using Common::ErrorType;

namespace {

constexpr mode_t kDefaultDirMode = 0755;

// One operation on the entries of a directory. Each step leaves its outcome as the directory's last error.
class Operation {
 public:
  Operation(posix_dir& dir, const char* name) : dir_(dir), name_(name) {}

  // Fails unless `holds`, and returns that.
  bool Require(bool holds, const ErrorType& failure, std::uint32_t line) const {
    if (!holds) dir_.Fail(failure, At(line));
    return holds;
  }

  // The native path of `entry`; empty when it has none.
  std::string PathOf(const char16_t* entry, const ErrorType& failure, std::uint32_t line) const {
    std::string path = dir_.GetPath(entry);
    Require(!path.empty(), failure, line);
    return path;
  }

  // Takes the `result` of a system call on one or two paths. True for success.
  bool Check(int result, const ErrorType& failure, std::uint32_t line, const std::string& path,
             const char* second_path = nullptr) const {
    dir_.SetLastError(result == 0 ? Error() : MakePosixFileError(failure, At(line), path.c_str(), second_path));
    return result == 0;
  }

  // True, and a failure, when `result` says that the file system has no links of this kind.
  bool LacksLinks(int result, const ErrorType& failure, std::uint32_t line, const std::string& path,
                  const std::string& target) const {
    if (result == 0 || errno != EOPNOTSUPP) return false;
    dir_.SetLastError(MakeTwoPathFileError(failure, At(line), path, target));
    return true;
  }

 private:
  ErrorLocation At(std::uint32_t line) const { return kPosixSource.At(name_, line); }

  posix_dir& dir_;
  const char* name_;
};

}  // namespace

void posix_dir::Remove(const char16_t* name) {
  const Operation operation(*this, "Remove");
  const std::string path = operation.PathOf(name, FileError::RemoveFailed, 906);
  if (!path.empty()) operation.Check(unlink(path.c_str()), FileError::RemoveFailed, 908, path);
}

void posix_dir::Rename(const char16_t* old_name, const char16_t* new_name) {
  const Operation operation(*this, "Rename");
  const std::string from = GetPath(old_name);
  const std::string to = GetPath(new_name);
  if (!operation.Require(!from.empty() && !to.empty(), FileError::RenameFailed, 921)) return;
  operation.Check(std::rename(from.c_str(), to.c_str()), FileError::RenameFailed, 923, from, to.c_str());
}

void posix_dir::CreateDir(const char16_t* name, const access_rights* rights) {
  const Operation operation(*this, "CreateDir");
  const std::string path = operation.PathOf(name, FileError::CreateFailed, 934);
  if (path.empty()) return;
  const mode_t mode = rights ? rights->unix_mode : kDefaultDirMode;
  operation.Check(mkdir(path.c_str(), mode), FileError::CreateFailed, 944, path);
}

void posix_dir::RemoveDir(const char16_t* name) {
  const Operation operation(*this, "RemoveDir");
  const std::string path = operation.PathOf(name, FileError::RemoveFailed, 955);
  if (!path.empty()) operation.Check(rmdir(path.c_str()), FileError::RemoveFailed, 957, path);
}

void posix_dir::SetAccessRights(const char16_t* name, const access_rights* rights) {
  if (Common::Verify(rights != nullptr, "Access", kPosixSource, 1311)) SetUnixPermissions(name, rights->unix_mode);
}

void posix_dir::SetUnixOwner(const char16_t* name, std::uint32_t owner, std::uint32_t group) {
  const Operation operation(*this, "SetUnixOwner");
  const std::string path = operation.PathOf(name, FileError::OpenFailed, 1322);
  if (!path.empty()) operation.Check(lchown(path.c_str(), owner, group), FileError::AccessDenied, 1324, path);
}

void posix_dir::SetUnixPermissions(const char16_t* name, std::uint32_t mode) {
  const Operation operation(*this, "SetUnixPermissions");
  const std::string path = operation.PathOf(name, FileError::OpenFailed, 1338);
  struct stat status {};
  if (path.empty() || !operation.Check(lstat(path.c_str(), &status), FileError::ReadFailed, 1344, path)) return;
  if (!operation.Require(!S_ISLNK(status.st_mode), FileError::NotSupported, 1346)) return;
  operation.Check(chmod(path.c_str(), mode), FileError::AccessDenied, 1348, path);
}

void posix_dir::CreateDeviceNode(const char16_t* name, entry_type type, std::uint32_t mode, std::uint32_t major,
                                 std::uint32_t minor) {
  const Operation operation(*this, "CreateDeviceNode");
  const std::string path = operation.PathOf(name, FileError::CreateFailed, 1393);
  if (path.empty() || !operation.Require(type <= entry_type::Socket, FileError::CreateFailed, 1419)) return;
  const mode_t node_mode = FormatOf(type) | (mode & ~mode_t{S_IFMT});
  operation.Check(mknod(path.c_str(), node_mode, makedev(major, minor)), FileError::CreateFailed, 1424, path);
}

void posix_dir::CreateHardLink(const char16_t* new_name, const char16_t* existing_name) {
  const Operation operation(*this, "CreateHardLink");
  const std::string path = operation.PathOf(new_name, FileError::CreateFailed, 1437);
  if (path.empty()) return;
  const std::string existing = operation.PathOf(existing_name, FileError::CreateFailed, 1444);
  if (existing.empty()) return;
  const int result = link(existing.c_str(), path.c_str());
  if (operation.LacksLinks(result, FileError::HardLinksNotSupported, 1452, path, existing)) return;
  operation.Check(result, FileError::CreateFailed, 1456, path, existing.c_str());
}

void posix_dir::CreateSymLink(const char16_t* new_name, const char16_t* target) try {
  const Operation operation(*this, "CreateSymLink");
  const std::string path = GetPath(new_name);
  const std::optional<std::string> text = TryFileNameToNative(target);
  if (!operation.Require(!path.empty() && text, FileError::CreateFailed, 1472)) return;
  const int result = symlink(text->c_str(), path.c_str());
  if (operation.LacksLinks(result, FileError::SymLinksNotSupported, 1481, path, *text)) return;
  operation.Check(result, FileError::CreateFailed, 1485, path, text->c_str());
} catch (const std::bad_alloc&) {
  Fail(FileError::OutOfMemory, kPosixSource.At("CreateSymLink", 1487));
}
