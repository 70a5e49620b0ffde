/*
 * Carries out the requests on an open local file that go beyond plain reading and writing: sector
 * lookup, raw ioctls, append mode, inode flags, times and hole punching. posix_file::IOCTL picks a
 * helper by the request code; the helper works on the descriptor and returns an Error, which
 * becomes the file's last error. Raw ioctls differ: their result and errno go back in the request
 * itself. Codes not handled here go on to file_object.
 */
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "file/posix/errors.h"
#include "file/posix/file.h"
#include "file/posix/requests.h"
#include "file/posix/times.h"

using Common::Error;

namespace {

constexpr Common::ErrorLocation At(std::uint32_t line) { return kPosixSource.At("IOCTL", line); }

// The outcome of a system call that gives 0 for success.
Error WriteOutcome(int result, std::uint32_t line) {
  return result == 0 ? Error() : MakePosixFileError(FileError::WriteFailed, At(line));
}

Error GetSector(int descriptor, get_sector_request& request) {
  constexpr int kSectorSize = 512;
  int block_size = 0;
  if (ioctl(descriptor, FIGETBSZ, &block_size) != 0) return MakePosixFileError(FileError::NotSupported, At(526));
  // A smaller block would make `sectors_per_block` 0, and the divisions below would fail.
  if (block_size < kSectorSize) return {FileError::NotSupported, At(530)};

  const auto sectors_per_block = static_cast<std::uint64_t>(block_size / kSectorSize);
  // Seeking by 0 asks for the position without moving it. With blocks of 4096 bytes and position
  // 10240, the sector is 20, at 8 per block: block 2 of the file, rest 4. If the device block is
  // 1000, the answer is sector 8004 with 4 sectors left.
  const auto sector = static_cast<std::uint64_t>(lseek(descriptor, 0, SEEK_CUR) / kSectorSize);
  const std::uint64_t rest = sector % sectors_per_block;
  // The block of the file goes in, and that of the device comes out.
  auto block = static_cast<unsigned>(sector / sectors_per_block);
  if (ioctl(descriptor, FIBMAP, &block) != 0) return MakePosixFileError(FileError::NotSupported, At(546));

  // FIBMAP gives block 0 where the file has nothing allocated.
  request.sector = block == 0 ? get_sector_request::kHole : block * sectors_per_block + rest;
  request.sectors_left = sectors_per_block - rest;
  request.reserved = 0;
  return {};
}

void CallSystemIoctl(int descriptor, system_ioctl_request& request) {
  request.result = ioctl(descriptor, request.number, request.argument);
  // `error_number` keeps its old value when the result is 0.
  if (request.result != 0) request.error_number = errno;
}

Error SetAppendMode(int descriptor) {
  const int flags = fcntl(descriptor, F_GETFL);
  if (flags != -1 && fcntl(descriptor, F_SETFL, flags | O_APPEND) != -1) return {};
  // Saved first, since building the Error could change errno.
  const int error_number = errno;
  Error error(FileError::WriteFailed.code, At(454));
  AddPosixError(error, error_number);
  return error;
}

Error GetFlags(int descriptor, get_file_flags_request& request) {
  return WriteOutcome(ioctl(descriptor, FS_IOC_GETFLAGS, &request.flags), 472);
}

Error SetFlags(int descriptor, const set_file_flags_request& request) {
  return WriteOutcome(ioctl(descriptor, FS_IOC_SETFLAGS, &request.flags), 482);
}

Error SetTimes(int descriptor, const set_file_times_request& request) {
  // futimens takes the access time first and the modification time second.
  const std::timespec times[] = {ToTimespec(request.access), ToTimespec(request.modification)};
  return WriteOutcome(futimens(descriptor, times), 447);
}

Error PunchHole(int descriptor, const punch_hole_request& request) {
  int result = 0;
  do {
    // The kernel demands KEEP_SIZE with PUNCH_HOLE, so the length of the file stays even when the
    // hole reaches its end. A call cut short by a signal is repeated.
    result = fallocate(descriptor, FALLOC_FL_KEEP_SIZE | FALLOC_FL_PUNCH_HOLE, request.offset, request.length);
  } while (result != 0 && errno == EINTR);
  return WriteOutcome(result, 491);
}

}  // namespace

void posix_file::IOCTL(ioctl_request& request) {
  if (HasError()) return;
  // The casts rest on the code alone, so a request must really have the type that its code belongs
  // to.
  switch (request.code) {
    case get_sector_request::kCode:
      return SetLastError(GetSector(descriptor_, static_cast<get_sector_request&>(request)));
    case system_ioctl_request::kCode:
      return CallSystemIoctl(descriptor_, static_cast<system_ioctl_request&>(request));
    case append_mode_request::kCode:
      return SetLastError(SetAppendMode(descriptor_));
    case get_file_flags_request::kCode:
      return SetLastError(GetFlags(descriptor_, static_cast<get_file_flags_request&>(request)));
    case set_file_flags_request::kCode:
      return SetLastError(SetFlags(descriptor_, static_cast<set_file_flags_request&>(request)));
    case set_file_times_request::kCode:
      return SetLastError(SetTimes(descriptor_, static_cast<set_file_times_request&>(request)));
    case punch_hole_request::kCode:
      return SetLastError(PunchHole(descriptor_, static_cast<punch_hole_request&>(request)));
    default:
      return file_object::IOCTL(request);
  }
}
