#include <atomic>
#include <csignal>
#include <new>

#include "file/posix/dir.h"
#include "file/posix/errors.h"
#include "system/linux_ex.h"

using Common::Error;

namespace {

// A write beyond the limit on the size of files is to fall short, not to end the agent's process.
void IgnoreFileSizeSignal() {
  static constinit std::atomic<bool> ignored = false;
  if (ignored) return;
  std::signal(SIGXFSZ, SIG_IGN);
  ignored = true;
}

}  // namespace

ri_file* posix_dir::OpenI(const char16_t* name, bool no_lock) { return Open(GetPath(name), O_RDONLY, no_lock); }
ri_file* posix_dir::OpenI(i_dir::iterator& entry, bool no_lock) { return Open(GetPath(entry), O_RDONLY, no_lock); }
ri_file* posix_dir::OpenI(const file_identifier* entry, bool no_lock) {
  return Open(GetPath(entry), O_RDONLY, no_lock);
}

ro_file* posix_dir::OpenO(const char16_t* name, bool no_lock) { return Open(GetPath(name), O_WRONLY, no_lock); }
ro_file* posix_dir::OpenO(i_dir::iterator& entry, bool no_lock) { return Open(GetPath(entry), O_WRONLY, no_lock); }
ro_file* posix_dir::OpenO(const file_identifier* entry, bool no_lock) {
  return Open(GetPath(entry), O_WRONLY, no_lock);
}

rio_file* posix_dir::OpenIO(const char16_t* name, bool no_lock) { return Open(GetPath(name), O_RDWR, no_lock); }
rio_file* posix_dir::OpenIO(i_dir::iterator& entry, bool no_lock) { return Open(GetPath(entry), O_RDWR, no_lock); }
rio_file* posix_dir::OpenIO(const file_identifier* entry, bool no_lock) {
  return Open(GetPath(entry), O_RDWR, no_lock);
}

rio_file* posix_dir::Create(const char16_t* name, bool no_lock, const access_rights* rights) {
  const std::string path = GetPath(name);
  if (path.empty()) return nullptr;
  const auto mode = static_cast<int>(rights ? rights->unix_mode : kDefaultFileMode);
  posix_file* const file = Open(path, O_RDWR | O_CREAT | O_TRUNC, no_lock, mode);
  if (LastError().Code() == FileError::OpenFailed.code) {
    SetLastError(Error(FileError::CreateFailed, kPosixSource.At("Create", 810)).WithReason(TakeLastError()));
  }
  return file;
}

posix_file* posix_dir::Open(const std::string& path, int flags, bool no_lock, int mode) {
  if (path.empty()) return nullptr;
  const auto fail = [this](Error error) {
    SetLastError(std::move(error));
    return nullptr;
  };

  const bool writes = (flags & O_ACCMODE) != O_RDONLY;
  if (writes) IgnoreFileSizeSignal();

  // A file that another process has locked keeps its content.
  const bool truncate_once_locked = !no_lock && (flags & O_TRUNC) != 0;
  const int descriptor = LinuxExOpen(path.c_str(), truncate_once_locked ? flags & ~O_TRUNC : flags, mode);
  if (descriptor == -1) {
    return fail(MakePosixFileError(FileError::OpenFailed, kPosixSource.At("Open", 671), path.c_str()));
  }
  std::unique_ptr<posix_file> file(new (std::nothrow) posix_file(descriptor, no_lock));
  if (!file) {
    LinuxExClose(descriptor);
    return Fail(FileError::OutOfMemory, kPosixSource.At("Open", 715));
  }
  if (no_lock) return file.release();

  if (Error refusal = DoLockFileHandle(descriptor, writes ? F_WRLCK : F_RDLCK, 0, 0, /*wait=*/false)) {
    return fail(Error(FileError::AccessDenied, kPosixSource.At("Open", 708)).WithReason(std::move(refusal)));
  }
  if (truncate_once_locked) file->Truncate(0);
  if (!file->HasError()) return file.release();
  // errno is still that of the truncation.
  return fail(MakePosixFileError(FileError::OpenFailed, kPosixSource.At("Open", 722), path.c_str())
                  .WithReason(file->TakeLastError()));
}
