/*
 * Checks the POSIX file class and the directory calls that open and create files. The shared
 * suites cover ordinary reading and writing; the tests here cover table slots, the mapping of
 * errno, creation modes, locking, short writes and failed calls. Lock conflicts are provoked from
 * within one process by a rival descriptor whose locks belong to the open file description. Errors
 * stay pending on the file or directory until they are taken or a later operation clears them.
 */
#include "file/posix/file.h"

#include <fcntl.h>
#include <sys/resource.h>

#include <cerrno>
#include <future>

#include "base/scope_exit.h"
#include "base/unique_fd.h"
#include "file/posix/current_dir.h"
#include "file/posix/errors.h"
#include "file/posix/local_dir.h"
#include "file/posix/name_codec.h"
#include "support/file_contract.h"
#include "support/slots.h"

namespace Testing {
namespace {

using testing::ElementsAre;

template <typename File>
std::unique_ptr<File> OpenLocalFile(const TempDir& scratch, std::string_view content) {
  WriteDiskFile(scratch / "file", content);
  // The absolute path overrides the current directory, so it does not matter where the test runs.
  return Own(OpenCurrentDir()->OpenIO(FileNameToUnicode((scratch / "file").native()).c_str(), false));
}

INSTANTIATE_TEST_SUITE_P(Posix, ReadableFile, testing::Values(OpenLocalFile<si_file>));
INSTANTIATE_TEST_SUITE_P(Posix, WritableFile, testing::Values(OpenLocalFile<rio_file>));

// Stands for another process: a lock on an open file description conflicts even with those of its own process.
class Rival {
 public:
  explicit Rival(const std::filesystem::path& path) : descriptor_(open(path.c_str(), O_RDWR | O_CLOEXEC)) {}

  // A length of 0 reaches from the offset to the end of the file and beyond. The call does not
  // wait; a conflict gives false at once.
  bool Lock(short type, off_t offset = 0, off_t length = 0) const {
    // The last field, the process id, has to be 0 for locks of this kind.
    const struct flock range { type, SEEK_SET, offset, length, 0 };
    return fcntl(descriptor_.Get(), F_OFD_SETLK, &range) == 0;
  }

 private:
  Common::UniqueFd descriptor_;
};

class PosixFile : public LocalDir {
 protected:
  PosixFile() { WriteDiskFile(path_, "content"); }

  const std::filesystem::path path_ = scratch_ / "file";
};

TEST(PosixContract, SlotsOfTheLocalClasses) {
  // The gap between Read and LockShared is part of the layout: a virtual function added or moved
  // shifts the numbers behind it.
  EXPECT_THAT((std::vector{SlotOf(&posix_file::Read), SlotOf(&posix_file::LockShared), SlotOf(&posix_file::Write),
                           SlotOf(&posix_file::Flush), SlotOf(&posix_file::SeekSet), SlotOf(&posix_file::SeekCur),
                           SlotOf(&posix_file::SeekEnd), SlotOf(&posix_file::Truncate), SlotOf(&posix_file::IOCTL),
                           SlotOf(&posix_file::LockExclusive), SlotOf(&posix_file::Unlock)}),
              ElementsAre(0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12));
  EXPECT_THAT(
      (std::vector{SlotOf(&posix_dir::Remove), SlotOf(&posix_dir::Rename), SlotOf(&posix_dir::CreateDir),
                   SlotOf(&posix_dir::RemoveDir), SlotOf(&posix_dir::SetAccessRights), SlotOf(&posix_dir::SetUnixOwner),
                   SlotOf(&posix_dir::SetUnixPermissions), SlotOf(&posix_dir::CreateDeviceNode),
                   SlotOf(&posix_dir::CreateHardLink), SlotOf(&posix_dir::CreateSymLink)}),
      ElementsAre(41, 42, 43, 44, 45, 46, 47, 48, 49, 50));
}

TEST(PosixFileError, TakesItsTypeFromErrno) {
  // Gives the expected type when an open fails and when a lock fails with the same errno. The
  // first four rows differ: a refused lock stays a lock failure, while EPERM, for one, means
  // denied access for an open.
  const struct {
    int error_number;
    std::uint32_t from_open;
    std::uint32_t from_lock;
  } kCases[] = {
      {EPERM, 0x40014, 0x40017},      {EACCES, 0x40014, 0x40017}, {ETXTBSY, 0x40014, 0x40017},
      {EAGAIN, 0x40007, 0x40017},     {ENOENT, 0x40011, 0x40011}, {ENOMEM, 0x40006, 0x40006},
      {EBUSY, 0x4000B, 0x4000B},      {ENODEV, 0x4000B, 0x4000B}, {ENOMEDIUM, 0x4000B, 0x4000B},
      {EEXIST, 0x40013, 0x40013},     {ENOSPC, 0x40004, 0x40004}, {EROFS, 0x4000C, 0x4000C},
      {EOPNOTSUPP, 0x4000E, 0x4000E},
  };
  for (const auto& [error_number, from_open, from_lock] : kCases) {
    // Set once for both errors below, so making the first must leave errno as it is.
    errno = error_number;
    const Common::Error error = MakePosixFileError(FileError::OpenFailed, {});
    EXPECT_EQ(MakePosixFileError(FileError::LockFailed, {}).Code(), from_lock) << error_number;
    EXPECT_EQ(error.Code(), from_open) << error_number;
    EXPECT_EQ(ErrnoOf(error), error_number);
  }
}

TEST_F(PosixFile, AFailedOpenNamesThePath) {
  EXPECT_FALSE(Own(dir_.OpenO(u"missing", false)));
  const Common::Error error = dir_.TakeLastError();
  ASSERT_EQ(Site(error), "0x40011 Open:671");
  EXPECT_EQ(TextOf(error), "The specified file does not exist.");
  EXPECT_STREQ(error.Head()->ParamNames(), "path,$module");
  EXPECT_EQ(error.Head()->NarrowParam("path"), scratch_ / "missing");
  EXPECT_STREQ(error.Head()->file, "core/file/unix/posixsp");
}

TEST_F(PosixFile, CreateEmptiesOrMakesAFileThatNoChildInherits) {
  // Clears the umask at once and remembers the old value for the restore.
  const Common::ScopeExit restore([old = umask(0)] { umask(old); });
  for (const bool no_lock : {false, true}) {
    // The previous pass emptied the file, so it needs content again.
    WriteDiskFile(path_, "content");
    const auto file = Own(dir_.Create(u"file", no_lock, nullptr));
    EXPECT_EQ(file->GetSize(), 0u);
    // Close-on-exec is what keeps the descriptor from being inherited by a program that a child
    // executes.
    EXPECT_EQ(fcntl(dynamic_cast<posix_file&>(*file).Descriptor(), F_GETFD), FD_CLOEXEC);
  }
  const access_rights rights{.unix_mode = 0600};
  // The returned file is dropped and thereby closed immediately; what matters is the mode left on
  // disk, 0644 if no rights are given.
  Own(dir_.Create(u"private", false, &rights));
  Own(dir_.Create(u"plain", false, nullptr));
  EXPECT_EQ(StatusOf("private").st_mode, S_IFREG | 0600u);
  EXPECT_EQ(StatusOf("plain").st_mode, S_IFREG | 0644u);
}

TEST_F(PosixFile, CreateWrapsOnlyThePlainFailureToOpen) {
  EXPECT_FALSE(Own(dir_.Create(u"file/below", false, nullptr)));
  // ENOTDIR has no type of its own and yields the general 0x40007, which Create wraps in 0x4000A.
  // ENOENT does have one, 0x40011, and comes through below as Open reported it.
  EXPECT_THAT(Codes(dir_.LastError()), ElementsAre(0x4000A, 0x40007, 0xFFF1));
  EXPECT_EQ(TakeSite(dir_), "0x4000A Create:810");
  EXPECT_FALSE(Own(dir_.Create(u"missing/below", false, nullptr)));
  EXPECT_EQ(TakeSite(dir_), "0x40011 Open:671");

  // A FIFO opens and locks, but cannot be truncated.
  ASSERT_EQ(mkfifo((scratch_ / "fifo").c_str(), 0600), 0);
  EXPECT_FALSE(Own(dir_.Create(u"fifo", false, nullptr)));
  // The additional 0x40003 comes from the failed truncation, below the open error that it caused.
  EXPECT_THAT(Codes(dir_.LastError()), ElementsAre(0x4000A, 0x40007, 0x40003, 0xFFF1));
}

TEST_F(PosixFile, IsLockedAsAWholeWhileItIsOpen) {
  const Rival rival(path_);
  {
    const auto reader = Own(dir_.OpenI(u"file", false));
    // An empty range must not drop the lock that was taken on opening; the rival's attempt below
    // would succeed otherwise.
    reader->Unlock(0, 0);
    EXPECT_FALSE(reader->LastError());
    // Byte 1000 lies far behind the 7 bytes of content, so the lock covers more than the present
    // size.
    EXPECT_FALSE(rival.Lock(F_WRLCK, 1000, 1));
    // A reader's lock is shared. The rival gives its own up again so that the writer can open
    // next.
    EXPECT_TRUE(rival.Lock(F_RDLCK) && rival.Lock(F_UNLCK));
  }
  {
    const auto writer = Own(dir_.OpenO(u"file", false));
    // A writer shuts out readers as well.
    EXPECT_FALSE(rival.Lock(F_RDLCK));
  }
  // Closing the file has released its lock.
  EXPECT_TRUE(rival.Lock(F_WRLCK));
}

TEST_F(PosixFile, AFileThatAnotherProcessReadsIsNotEmptied) {
  const Rival rival(path_);
  ASSERT_TRUE(rival.Lock(F_RDLCK));
  EXPECT_FALSE(Own(dir_.Create(u"file", false, nullptr)));
  EXPECT_THAT(Codes(dir_.LastError()), ElementsAre(0x40014, 0x40017, 0xFFF1));
  EXPECT_EQ(Site(dir_.LastError()), "0x40014 Open:708");
  // Emptying has to wait until the lock is granted; done at opening, it would destroy the content
  // before the refusal.
  EXPECT_EQ(ReadDiskFile(path_), "content");
  EXPECT_TRUE(Own(dir_.OpenI(u"file", false)));
  EXPECT_FALSE(dir_.LastError());
  // With true no lock is requested, so the rival's one does not matter.
  EXPECT_TRUE(Own(dir_.OpenIO(u"file", true)));
}

TEST_F(PosixFile, OneProcessMayWriteAFileThatItHoldsOpen) {
  const auto reader = Own(dir_.OpenI(u"file", false));
  // The two files want a shared and an exclusive lock, which would collide if their locks belonged
  // to the descriptor like the rival's.
  EXPECT_TRUE(Own(dir_.OpenIO(u"file", false)));
}

TEST_F(PosixFile, ARangeLockIsRefusedOrWaitsOnItsThread) {
  // Opened without the lock on the whole file, so that the ranges below are the only ones it
  // holds.
  const auto file = Own(dir_.OpenIO(u"file", true));
  const Rival rival(path_);
  ASSERT_TRUE(rival.Lock(F_RDLCK, 2, 1));
  file->LockExclusive(0, 2, false);
  // Byte 2 can be shared with the rival's read lock, but the exclusive request that follows cannot
  // be granted while that is held.
  file->LockShared(2, 1, false);
  EXPECT_EQ(TakeSite(*file), "success");
  file->LockExclusive(2, 1, false);
  EXPECT_EQ(TakeSite(*file), "0x40017 DoLockFileHandle:189");

  auto waiter = std::async(std::launch::async, [&] { file->LockExclusive(2, 1, true); });
  // Still being blocked after 20 ms shows that the request waits. A failure here must not end the
  // test, as the thread would wait on until the rival lets go.
  EXPECT_EQ(waiter.wait_for(std::chrono::milliseconds(20)), std::future_status::timeout);
  rival.Lock(F_UNLCK);
  waiter.get();
  EXPECT_EQ(TakeSite(*file), "success");

  // Cuts a hole into bytes 0 to 2: byte 1 becomes free for the rival while 0 and 2 stay locked.
  file->Unlock(1, 1);
  EXPECT_TRUE(rival.Lock(F_WRLCK, 1, 1));
  EXPECT_FALSE(rival.Lock(F_RDLCK, 0, 1));
  EXPECT_FALSE(rival.Lock(F_RDLCK, 2, 1));
}

TEST_F(PosixFile, AWriteWithoutRoomFallsShortWithoutAnError) {
  const auto file = Own(dir_.OpenO(u"file", false));
  std::uint64_t put = 0;
  {
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // The limit applies to the whole process, so it has to be lifted before anything else writes a
    // file.
    const Common::ScopeExit restore([&] { setrlimit(RLIMIT_FSIZE, &old); });
    // Lowers the soft limit alone; an unprivileged process could not raise the hard one again.
    const rlimit limit{8, old.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
    // The kernel accepts 8 of the 10 bytes, and the count tells the caller about the shortfall.
    file->Write("0123456789", 10, &put);
  }
  EXPECT_EQ(put, 8u);
  EXPECT_FALSE(file->LastError());

  // A device on which writes fail with ENOSPC, which must look like a short write of 0 bytes.
  const auto full = Own(dir_.OpenO(u"/dev/full", true));
  full->Write("x", 1, &put);
  EXPECT_EQ(put, 0u);
  EXPECT_FALSE(full->LastError());
}

TEST_F(PosixFile, ReportsEachFailedCall) {
  // An O_PATH descriptor refers to a place without opening it, so reading, writing, syncing,
  // truncating and seeking fail with EBADF.
  posix_file file(open(scratch_.Path().c_str(), O_PATH | O_CLOEXEC), true);
  char byte = 0;
  ReadExact(file, &byte, 1);
  EXPECT_EQ(TakeSite(file), "0x40001 Read:330");
  WriteAll(file, &byte, 1);
  EXPECT_EQ(TakeSite(file), "0x40003 Write:361");
  file.Flush();
  EXPECT_EQ(TakeSite(file), "0x40003 Flush:380");
  file.Truncate(0);
  EXPECT_EQ(TakeSite(file), "0x40003 Truncate:429");
  // A failed seek returns 0, which is also a valid position, so the error alone tells them apart.
  EXPECT_EQ(file.SeekCur(1), 0);
  EXPECT_EQ(TakeSite(file), "0x40005 Seek:388");
  EXPECT_EQ(file.SeekEnd(0), 0);
  EXPECT_EQ(TakeSite(file), "0x40005 Seek:388");
}

TEST_F(PosixFile, AskingForTheSizeDoesNotHideAFailedWrite) {
  posix_file file(open(path_.c_str(), O_RDONLY | O_CLOEXEC), true);
  WriteAll(file, "x", 1);
  ASSERT_EQ(errno, EBADF);
  // The size is that of "content". The query must neither clear nor replace the error of the write
  // before it.
  EXPECT_EQ(file.GetSize(), 7u);
  EXPECT_EQ(TakeSite(file), "0x40003 Write:361");
}

}  // namespace
}  // namespace Testing
