#include "system/linux_ex.h"

#include "base/safe_close.h"

int LinuxExOpen(const char* path, int flags, int mode) noexcept { return open(path, flags | O_CLOEXEC, mode); }

int LinuxExClose(int descriptor) noexcept { return SafeClose(descriptor); }

int LinuxExRangeLock(int descriptor, int command, struct flock* range) noexcept {
  return fcntl(descriptor, command, range);
}
