#include "registry/file_locks.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

namespace Common::Registry {
namespace {

// A file system without locks is used without them.
template <typename LockCall>
bool IsGranted(LockCall call) {
  while (call() != 0) {
    if (errno != EINTR) return errno == EOPNOTSUPP;
  }
  return true;
}

bool SetFirstByteLock(int descriptor, short type) {
  struct flock range {};
  range.l_type = type;
  range.l_whence = SEEK_SET;
  range.l_len = 1;
  return IsGranted([&] { return fcntl(descriptor, F_OFD_SETLKW, &range); });
}

}  // namespace

FolderLock::FolderLock(const std::string& path) : folder_(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (folder_ && !IsGranted([&] { return flock(folder_.Get(), LOCK_EX); })) folder_.Reset();
}

FolderLock::~FolderLock() {
  // Closing is not enough when a child that was forked meanwhile shares the descriptor.
  if (folder_) flock(folder_.Get(), LOCK_UN);
}

KeyFileLock::KeyFileLock(const std::string& path, Kind kind) {
  // A reader is content with a file that was replaced while it waited, and so cannot be starved by writers.
  do {
    Release();
    Acquire(path, kind);
  } while (file_ && kind == Kind::Exclusive && !IsReachedBy(path));
}

void KeyFileLock::Acquire(const std::string& path, Kind kind) {
  const bool exclusive = kind == Kind::Exclusive;
  // Without O_NONBLOCK, opening a FIFO would wait for ever.
  file_.Reset(open(path.c_str(), (exclusive ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  missing_ = !file_ && errno == ENOENT;
  const bool locked = file_ && SetFirstByteLock(file_.Get(), exclusive ? F_WRLCK : F_RDLCK);
  if (!locked || fstat(file_.Get(), &status_) != 0 || !S_ISREG(status_.st_mode)) Release();
}

void KeyFileLock::Release() {
  if (file_) SetFirstByteLock(file_.Get(), F_UNLCK);
  file_.Reset();
}

bool KeyFileLock::IsReachedBy(const std::string& path) const {
  struct stat named {};
  return stat(path.c_str(), &named) == 0 && named.st_dev == status_.st_dev && named.st_ino == status_.st_ino;
}

}  // namespace Common::Registry
