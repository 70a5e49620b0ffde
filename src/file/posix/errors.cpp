#include "file/posix/errors.h"

#include <cerrno>

using Common::Error;
using Common::ErrorLocation;
using Common::ErrorType;

namespace {

ErrorType TypeFor(int error_number, const ErrorType& fallback) {
  switch (error_number) {
    case EPERM:
    case EACCES:
    case ETXTBSY:
      // From a lock call this only says that somebody else holds the lock.
      return fallback.code == FileError::LockFailed.code ? fallback : FileError::AccessDenied;
    case ENOENT:
      return FileError::NotFound;
    case ENOMEM:
      return FileError::OutOfMemory;
    case EBUSY:
    case ENODEV:
    case ENOMEDIUM:
      return FileError::DriveNotReady;
    case EEXIST:
      return FileError::AlreadyExists;
    case ENOSPC:
      return FileError::DiskFull;
    case EROFS:
      return FileError::ReadOnly;
    case EOPNOTSUPP:
      return FileError::NotSupported;
    default:
      return fallback;
  }
}

Error MakePathError(const ErrorType& type, const ErrorLocation& location, const char* path1, const char* path2) {
  if (!path1) return {type, location};
  if (!path2) return {type, location, {{"path", path1}}};
  return MakeTwoPathFileError(type, location, path1, path2);
}

}  // namespace

Error MakePosixFileError(const ErrorType& type, const ErrorLocation& location, const char* path1,
                         const char* path2) noexcept {
  const int error_number = errno;
  Error error = MakePathError(TypeFor(error_number, type), location, path1, path2);
  AddPosixError(error, error_number);
  errno = error_number;
  return error;
}

Error MakeTwoPathFileError(const ErrorType& type, const ErrorLocation& location, std::string_view path1,
                           std::string_view path2) noexcept {
  return {type, location, {{"path1", path1}, {"path2", path2}}};
}
