#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/vfs.h>

#include <algorithm>
#include <cerrno>
#include <new>

#include "base/module_path.h"
#include "file/posix/dir.h"
#include "file/posix/errors.h"
#include "file/posix/file_system_name.h"
#include "file/posix/metadata_ioctl.h"
#include "file/posix/requests.h"
#include "file/posix/times.h"

using Common::Error;

namespace {

constexpr Common::ErrorLocation At(std::uint32_t line) { return kPosixSource.At("IOCTL", line); }

Error SetTimes(posix_dir& dir, const set_times_request& request) {
  const std::string path = dir.GetPath(request.name);
  if (path.empty()) return dir.TakeLastError();
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0) return MakePosixFileError(FileError::ReadFailed, At(1559), path.c_str());
  if (S_ISLNK(status.st_mode)) return {FileError::NotSupported, At(1561)};
  const std::timespec times[] = {ToTimespec(request.access), ToTimespec(request.modification)};
  if (utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW) != 0) return {FileError::WriteFailed, At(1563)};
  return {};
}

Error GetDevice(posix_dir& dir, get_device_request& request) {
  struct stat status {};
  std::string path = dir.NativePath();
  while (stat(WithTrailingSlash(path).c_str(), &status) != 0) {
    if ((errno != ENOENT && errno != ENOTDIR) || path == "/") return {FileError::NotSupported, At(1506)};
    Common::NormalizePath(path, "..");
  }
  request.full_path = dir.GetFullPath();
  if (!request.full_path) return dir.TakeLastError();
  request.major = major(status.st_dev);
  request.minor = minor(status.st_dev);
  return {};
}

// Success leaves the last error alone.
void GetFileSystem(posix_dir& dir, file_system_request& request) {
  const std::string path = WithTrailingSlash(dir.NativePath());
  struct statfs drive {};
  if (statfs(path.c_str(), &drive) != 0) {
    return dir.SetLastError(MakePosixFileError(FileError::NotSupported, At(1618), path.c_str()));
  }
  // Not `toupper`: the name must not depend on the agent's locale.
  const auto upper = [](char letter) { return static_cast<char16_t>(letter >= 'a' ? letter - 'a' + 'A' : letter); };
  const std::string_view name = GetFileSystemName(static_cast<std::uint32_t>(drive.f_type));
  *std::transform(name.begin(), name.end(), request.name.begin(), upper) = 0;
}

}  // namespace

void posix_dir::IOCTL(ioctl_request& request) try {
  switch (request.code) {
    case set_times_request::kCode:
      return SetLastError(SetTimes(*this, static_cast<set_times_request&>(request)));
    case get_device_request::kCode:
      return SetLastError(GetDevice(*this, static_cast<get_device_request&>(request)));
    case file_system_request::kCode:
      return GetFileSystem(*this, static_cast<file_system_request&>(request));
    case backup_request::kCode: {
      const auto& backup = static_cast<backup_request&>(request);
      return SetLastError(PosixBackupFile(*this, backup.entry, backup.params));
    }
    case restore_request::kCode: {
      const auto& restore = static_cast<restore_request&>(request);
      return SetLastError(PosixRestoreFile(*this, GetFullPath(), restore.name, restore.params));
    }
    default:
      return rio_dir::IOCTL(request);
  }
} catch (const std::bad_alloc&) {
  Fail(FileError::OutOfMemory, At(1660));
}
