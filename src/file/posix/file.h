#pragma once

#include <cstdint>

#include "file/file.h"

// A local file. An interrupted read, write or wait for a lock is a failure.
class posix_file final : public rio_file {
 public:
  // Takes `descriptor` over. Unless `no_lock`, the whole file is to be locked for good and range locks do nothing.
  posix_file(int descriptor, bool no_lock) : descriptor_(descriptor), no_lock_(no_lock) {}
  ~posix_file() override;

  int Descriptor() const { return descriptor_; }

  // The operations, in the order of their slots.
  void Read(void* buffer, std::uint64_t size, std::uint64_t* got) override;
  // Locks exclude other processes only. Length 0 reaches to the end of the file, wherever that will be.
  void LockShared(std::uint64_t offset, std::uint64_t length, bool wait) override;
  // A full disk and the limit on the size of files show only in a short count.
  void Write(const void* data, std::uint64_t size, std::uint64_t* put) override;
  void Flush() override;
  // These three also work while an error is pending.
  std::int64_t SeekSet(std::uint64_t offset) override;
  std::int64_t SeekCur(std::int64_t delta) override;
  std::int64_t SeekEnd(std::int64_t offset) override;
  void Truncate(std::uint64_t size) override;
  // Answers the requests of "file/posix/requests.h".
  void IOCTL(ioctl_request& request) override;
  void LockExclusive(std::uint64_t offset, std::uint64_t length, bool wait) override;
  void Unlock(std::uint64_t offset, std::uint64_t length) override;

 private:
  std::int64_t PositionOrFail(std::int64_t position);
  void LockRange(short type, std::uint64_t offset, std::uint64_t length, bool wait);

  const int descriptor_;
  const bool no_lock_;
};

// Sets a record lock of `type` F_RDLCK or F_WRLCK, or with F_UNLCK clears it.
Common::Error DoLockFileHandle(int descriptor, short type, std::uint64_t offset, std::uint64_t length, bool wait);
