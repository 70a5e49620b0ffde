/*
 * Checks the iterators that posix_dir hands out against real entries in a temporary folder. Each
 * test fills the folder, then walks it or asks for one entry, and compares the answers with known
 * values or with lstat. The end of a listing, like a failure, shows as an error on the iterator.
 * TakeSite takes that error out of the object, so each site check has to follow the call it judges
 * before another call can leave an error of its own.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <limits>
#include <tuple>
#include <vector>

#include "file/posix/local_dir.h"
#include "file/posix/times.h"
#include "support/failing_call.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;

using PosixIterator = LocalDir;

TEST_F(PosixIterator, ListsEveryEntryOnce) {
  WriteDiskFile(scratch_ / "dir/below", "");
  WriteDiskFile(scratch_ / "..hidden", "");
  mkfifo((scratch_ / "fifo").c_str(), 0600);
  fs::create_symlink("dir", scratch_ / "link");
  // A lone byte E9 or FF is not valid UTF-8. The rows below expect such a byte to come out as a
  // private character, U+F800 plus the byte: 0xFF as U+F8FF and 0xE9 as U+F8E9.
  fs::create_symlink("caf\xE9", scratch_ / "\xFF");

  using Row = std::tuple<String, entry_type, bool, String>;
  std::vector<Row> rows;
  const auto entry = Own(dir_.GetIterator());
  for (; !entry->HasError(); entry->Next()) {
    // The type is read once before and once after the link target is asked for, so a lookup of the
    // target that changed the reported type would show.
    const entry_type type = entry->GetType();
    const char16_t* const target = entry->GetSymLinkTarget();
    EXPECT_EQ(entry->GetType(), type);
    rows.emplace_back(entry->GetName(), type, entry->IsHidden(), target ? target : u"none");
  }
  EXPECT_THAT(rows, testing::UnorderedElementsAre(Row(u"dir", entry_type::Directory, false, u"none"),
                                                  Row(u"..hidden", entry_type::File, true, u"none"),
                                                  Row(u"fifo", entry_type::Fifo, false, u"none"),
                                                  Row(u"link", entry_type::SymLink, false, u"dir"),
                                                  Row(u"\uF8FF", entry_type::SymLink, false, u"caf\uF8E9")));
  // LastError leaves the error in place for the checks that follow; TakeSite comes last because it
  // removes it. Errno 0 tells the plain end from a failed read.
  EXPECT_EQ(ErrnoOf(entry->LastError()), 0);
  EXPECT_EQ(entry->LastError().Head()->NarrowParam("path"), scratch_ / "");
  EXPECT_EQ(TakeSite(*entry), "0x40002 Next:1987");
}

TEST_F(PosixIterator, ReadsTheAttributesThatLstatGives) {
  WriteDiskFile(scratch_ / "file", "content");
  // 1 s and 999,999 ns are 1000.999999 ms and must come out as 1000, so fractions are cut off and
  // not rounded. 2 s and 3,000,000 ns are exactly 2003 ms.
  const std::timespec times[] = {{1, 999'999}, {2, 3'000'000}};
  utimensat(AT_FDCWD, (scratch_ / "file").c_str(), times, 0);
  if (geteuid() == 0) {
    ASSERT_EQ(chown((scratch_ / "file").c_str(), 1234, 5678), 0);
  }
  // The second link lies in another folder, so the link count becomes 2 while "file" stays the
  // only entry that a walk of the scratch folder can stand on.
  const TempDir elsewhere;
  fs::create_hard_link(scratch_ / "file", elsewhere / "twin");

  // Taken after chown and the hard link, because both move the change time.
  const struct stat status = StatusOf("file");
  for (const auto& entry : {Own(dir_.GetIterator()), Own(dir_.GetIterator(u"file"))}) {
    EXPECT_EQ(entry->GetSize(), 7u);
    // st_blocks counts units of 512 bytes, whatever the block size of the file system.
    EXPECT_EQ(entry->GetAllocatedSize(), status.st_blocks * 512);
    EXPECT_EQ(entry->GetAccessTime(), 1000);
    EXPECT_EQ(entry->GetModificationTime(), 2003);
    EXPECT_EQ(entry->GetChangeTime() / 1000, status.st_ctime);
    EXPECT_EQ(entry->GetUnixMode(), status.st_mode);
    EXPECT_EQ(entry->GetUnixOwner(), status.st_uid);
    EXPECT_EQ(entry->GetUnixGroup(), status.st_gid);
    EXPECT_EQ(entry->GetLinkCount(), 2u);
    EXPECT_EQ(entry->GetInode(), status.st_ino);
  }
}

TEST_F(PosixIterator, AnAbsurdTimeDoesNotOverflow) {
  using Limits = std::numeric_limits<std::int64_t>;
  // Seconds at either limit times 1000 do not fit into 64 bits, so the result has to stay near the
  // limit and not wrap to the other sign.
  EXPECT_GT(ToMilliseconds({Limits::max(), 999'999'999}), Limits::max() - 2000);
  EXPECT_LT(ToMilliseconds({Limits::min(), 0}), Limits::min() + 2000);
}

TEST_F(PosixIterator, ALinksTargetIsWholeAndStaysValidUntilNext) {
  // 4095 bytes is the longest target Linux takes, as its limit of 4096 includes the terminating
  // null.
  const std::string longest(4095, 'x');
  fs::create_symlink(longest, scratch_ / "link");
  const auto entry = Own(dir_.GetIterator());
  const char16_t* const target = entry->GetSymLinkTarget();
  EXPECT_EQ(entry->GetSize(), longest.size());
  EXPECT_EQ(entry->GetSymLinkTarget(), target);
  EXPECT_TRUE(target == Common::Widen(longest));
}

TEST_F(PosixIterator, GoesOnBehindAnEntryThatHasVanished) {
  WriteDiskFile(scratch_ / "a", "1");
  WriteDiskFile(scratch_ / "b", "1");
  const auto entry = Own(dir_.GetIterator());
  // The order of a listing is up to the file system, so the test removes whichever entry comes
  // first and remembers its name.
  const String name = entry->GetName();
  EXPECT_EQ(entry->GetSize(), 1u);
  dir_.Remove(name.c_str());

  EXPECT_EQ(entry->GetSize(), 0u);
  EXPECT_EQ(entry->GetUnixMode(), entry->kUnknown);
  EXPECT_TRUE(entry->IsHidden());
  // With the error of the failed stat still pending, Next stays on the vanished entry. Once
  // TakeSite has taken the error, the following Next moves on to the other file.
  entry->Next();
  EXPECT_EQ(entry->GetName(), name);
  EXPECT_EQ(TakeSite(*entry), "0x40011 DoStat:1683");
  entry->Next();
  EXPECT_EQ(entry->GetSize(), 1u);
}

TEST_F(PosixIterator, StandsOnNothingInAnEmptyDirectory) {
  const auto entry = Own(dir_.GetIterator());
  EXPECT_EQ(TakeSite(dir_), "success");
  EXPECT_EQ(TakeSite(*entry), "0x40002 Next:1987");
  EXPECT_FALSE(Own(entry->GetIdentifier()));
  EXPECT_EQ(entry->GetName(), String());
  EXPECT_TRUE(entry->IsHidden());
  EXPECT_EQ(entry->GetType(), entry_type::File);
  // The end of the listing was already taken above. This is a newer error, left by the questions
  // about an entry that is not there.
  EXPECT_EQ(TakeSite(*entry), "0x40001 StatFile:1925");
}

TEST_F(PosixIterator, AFailedReadIsNotTheEnd) {
  WithFailingCall(SYS_getdents64, EIO, [&] {
    // The iterator is still handed out and carries the error itself. Its code 0x40001 differs from
    // the 0x40002 of a normal end, which is how a caller tells a cut listing from a whole one.
    const auto entry = Own(dir_.GetIterator());
    EXPECT_EQ(ErrnoOf(entry->LastError()), EIO);
    EXPECT_EQ(TakeSite(*entry), "0x40001 Next:1987");
  });
}

TEST_F(PosixIterator, IsNotHandedOutForWhatIsMissing) {
  // For a missing name there is no iterator to carry the error, so the result is null and the
  // directory holds it.
  EXPECT_FALSE(Own(dir_.GetIterator(u"missing")));
  EXPECT_EQ(TakeSite(dir_), "0x40011 DoStat:1683");
  posix_dir missing(scratch_ / "missing");
  EXPECT_FALSE(Own(missing.GetIterator()));
  EXPECT_EQ(TakeSite(missing), "0x40011 GetIterator:983");
}

TEST_F(PosixIterator, OnOneEntryItIsNamedByTheLastComponentAndCannotMove) {
  EXPECT_EQ(Own(posix_dir("/").GetSelfIterator())->GetName(), String(u"/"));
  const auto self = Own(dir_.GetSelfIterator());
  EXPECT_EQ(self->GetName(), scratch_.Path().filename().u16string());
  EXPECT_EQ(self->GetType(), entry_type::Directory);
  // An iterator on a single entry answers Next with 0x4000E, not with the 0x40002 that ends a
  // listing.
  self->Next();
  EXPECT_EQ(TakeSite(*self), "0x4000E Next:2008");
}

}  // namespace
}  // namespace Testing
