/*
 * Moves bytes, positions and record locks between the caller and a Linux descriptor that is closed
 * with the object. Reads and writes loop in Transfer until the request is met or the system moves
 * nothing more, and the count reached is reported even on failure. A failed call becomes the
 * object's last error, built straight after the call because errno gives its reason. A pending
 * error turns reads, writes, flushes, truncation and locks into no-ops, while the seeks go ahead.
 */
#include "file/posix/file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/assertion.h"
#include "file/posix/errors.h"
#include "system/linux_ex.h"

namespace {

// Repeats `step(done, rest)`, a read or a write, until `size` bytes are `done` or it moves none. False when it fails.
template <typename Step>
bool Transfer(std::uint64_t size, std::uint64_t& done, int assertion_line, Step step) {
  // With 100 bytes wanted and 60 left in the file, the first step gives 60 and the second 0, so
  // the result is true with `done` at 60: a short count without an error.
  while (done < size) {
    const ssize_t result = step(done, size - done);
    if (result <= 0) return result == 0;
    const auto moved = static_cast<std::uint64_t>(result);
    // A count above the rest would make `size - done` wrap around, so `done` is then set to
    // `size`, which ends the loop.
    done = Common::Verify(moved <= size - done, "rr <= Size", kPosixSource, assertion_line) ? done + moved : size;
  }
  return true;
}

}  // namespace

posix_file::~posix_file() { LinuxExClose(descriptor_); }

void posix_file::Read(void* buffer, std::uint64_t size, std::uint64_t* got) {
  *got = 0;
  if (HasError()) return;
  const auto step = [&](std::size_t done, std::size_t rest) {
    return read(descriptor_, static_cast<char*>(buffer) + done, rest);
  };
  if (!Transfer(size, *got, 336, step)) {
    SetLastError(MakePosixFileError(FileError::ReadFailed, kPosixSource.At("Read", 330)));
  }
}

void posix_file::Write(const void* data, std::uint64_t size, std::uint64_t* put) {
  *put = 0;
  if (HasError()) return;
  const auto step = [&](std::size_t done, std::size_t rest) {
    return write(descriptor_, static_cast<const char*>(data) + done, rest);
  };
  // Transfer makes no call after the failed write, so errno is still that of the write. With the
  // two tolerated reasons, the shortfall shows only in `*put`.
  if (!Transfer(size, *put, 368, step) && errno != EFBIG && errno != ENOSPC) {
    SetLastError(MakePosixFileError(FileError::WriteFailed, kPosixSource.At("Write", 361)));
  }
}

void posix_file::Flush() {
  if (!HasError() && fsync(descriptor_) != 0) {
    SetLastError(MakePosixFileError(FileError::WriteFailed, kPosixSource.At("Flush", 380)));
  }
}

void posix_file::Truncate(std::uint64_t size) {
  if (!HasError() && ftruncate(descriptor_, static_cast<off_t>(size)) != 0) {
    SetLastError(MakePosixFileError(FileError::WriteFailed, kPosixSource.At("Truncate", 429)));
  }
}

std::int64_t posix_file::SeekSet(std::uint64_t offset) {
  return PositionOrFail(lseek(descriptor_, static_cast<off_t>(offset), SEEK_SET));
}

std::int64_t posix_file::SeekCur(std::int64_t delta) { return PositionOrFail(lseek(descriptor_, delta, SEEK_CUR)); }

std::int64_t posix_file::SeekEnd(std::int64_t offset) {
  const off_t position = lseek(descriptor_, offset, SEEK_END);
  if (position != -1 || errno != EBADF) return PositionOrFail(position);

  // The descriptor is sound, so it is the file system that cannot seek from the end.
  struct stat status {};
  if (fstat(descriptor_, &status) == 0) {
    // A negative offset wraps as unsigned and the sum wraps back: size 100 and offset -10 give 90.
    return SeekSet(static_cast<std::uint64_t>(status.st_size) + static_cast<std::uint64_t>(offset));
  }
  SetLastError(MakePosixFileError(FileError::SeekFailed, kPosixSource.At("SeekEnd", 420)));
  return 0;
}

// 0 is also a valid position, so the last error is what tells a failed seek from one to the start.
std::int64_t posix_file::PositionOrFail(std::int64_t position) {
  if (position != -1) return position;
  SetLastError(MakePosixFileError(FileError::SeekFailed, kPosixSource.At("Seek", 388)));
  return 0;
}

void posix_file::LockShared(std::uint64_t offset, std::uint64_t length, bool wait) {
  LockRange(F_RDLCK, offset, length, wait);
}

void posix_file::LockExclusive(std::uint64_t offset, std::uint64_t length, bool wait) {
  LockRange(F_WRLCK, offset, length, wait);
}

void posix_file::Unlock(std::uint64_t offset, std::uint64_t length) { LockRange(F_UNLCK, offset, length, false); }

void posix_file::LockRange(short type, std::uint64_t offset, std::uint64_t length, bool wait) {
  if (!HasError() && no_lock_) SetLastError(DoLockFileHandle(descriptor_, type, offset, length, wait));
}

Common::Error DoLockFileHandle(int descriptor, short type, std::uint64_t offset, std::uint64_t length, bool wait) {
  struct flock range {};
  range.l_type = type;
  range.l_whence = SEEK_SET;
  range.l_start = static_cast<off_t>(offset);
  range.l_len = static_cast<off_t>(length);
  // F_SETLK fails at once when another process holds a conflicting lock, while F_SETLKW waits for
  // it.
  if (LinuxExRangeLock(descriptor, wait ? F_SETLKW : F_SETLK, &range) == 0) return {};
  return MakePosixFileError(FileError::LockFailed, kPosixSource.At("DoLockFileHandle", 189));
}
