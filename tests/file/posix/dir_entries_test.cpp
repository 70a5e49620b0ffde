/*
 * Exercises the operations of a local directory that change entries: creating, renaming, removing,
 * linking, and setting owners and permissions. Results are checked on the real disk through the
 * scratch directory, errors through the site, errno and parameters they carry. The umask is zero
 * throughout, so modes on disk are exactly those the operations asked for.
 */
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

#include "file/posix/local_dir.h"
#include "support/assertions.h"
#include "support/failing_call.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;

// Gives each test a regular file and a symbolic link to it.
class PosixEntries : public LocalDir {
 protected:
  PosixEntries() {
    WriteDiskFile(scratch_ / "file", "content");
    // The relative target is resolved from the link's own directory, so it means the file next to
    // it.
    fs::create_symlink("file", scratch_ / "link");
  }
  ~PosixEntries() override { umask(old_umask_); }

 private:
  // Clears the umask before the constructor body runs and keeps the old value. The umask belongs
  // to the whole process, so the destructor has to put it back.
  mode_t old_umask_ = umask(0);
};

TEST_F(PosixEntries, AreCreatedRenamedAndRemovedWhateverErrorWasPending) {
  // An error left over from earlier must not make the next operation fail or be reported as its
  // own.
  dir_.Fail(FileError::Canceled, {});
  dir_.CreateDir(u"dir", nullptr);
  EXPECT_EQ(TakeSite(dir_), "success");
  // Without access rights a directory gets mode 0755.
  EXPECT_EQ(StatusOf("dir").st_mode, S_IFDIR | 0755u);
  dir_.Rename(u"file", u"dir/moved");
  EXPECT_EQ(ReadDiskFile(scratch_ / "dir/moved"), "content");
  dir_.Remove(u"dir/moved");
  // The target has been renamed by now, so this also shows that a dangling link can be removed.
  dir_.Remove(u"link");
  dir_.RemoveDir(u"dir");
  EXPECT_TRUE(fs::is_empty(scratch_.Path()));
}

TEST_F(PosixEntries, LinksLeadWhereTheyWereToldTo) {
  dir_.CreateHardLink(u"hard", u"file");
  EXPECT_EQ(StatusOf("hard").st_ino, StatusOf("file").st_ino);
  // The target is stored as given, with its dot components and without a check that it exists.
  dir_.CreateSymLink(u"soft", u"../x/./é");
  EXPECT_EQ(fs::read_symlink(scratch_ / "soft").native(), "../x/./é");
}

TEST_F(PosixEntries, PermissionsAreNeverSetThroughALink) {
  const access_rights rights{.unix_mode = 0640};
  dir_.SetAccessRights(u"file", &rights);
  // Had this followed the link, the file would now have mode 0777, which the last check rules out.
  dir_.SetUnixPermissions(u"link", 0777);
  EXPECT_EQ(TakeSite(dir_), "0x4000E SetUnixPermissions:1346");

  const AssertionLog log;
  // Null rights are reported as a failed assertion and leave the mode as it was.
  dir_.SetAccessRights(u"file", nullptr);
  EXPECT_THAT(log.Reports(), testing::ElementsAre(testing::HasSubstr("Access")));
  EXPECT_EQ(StatusOf("file").st_mode, S_IFREG | 0640u);
}

TEST_F(PosixEntries, TheOwnerOfALinkIsItsOwn) {
  // Giving an entry to another user is a privileged operation.
  if (geteuid() != 0) GTEST_SKIP() << "needs root";
  dir_.SetUnixOwner(u"link", 1234, 5678);
  EXPECT_EQ(std::pair(StatusOf("link").st_uid, StatusOf("link").st_gid), std::pair(1234u, 5678u));
  EXPECT_EQ(StatusOf("file").st_uid, 0u);
}

TEST_F(PosixEntries, ANodeHasTheTypeThatWasAskedForNotThatOfItsMode) {
  const std::pair<entry_type, mode_t> kCases[] = {
      {entry_type::File, S_IFREG},        {entry_type::Fifo, S_IFIFO},
      {entry_type::Socket, S_IFSOCK},     {entry_type::CharacterDevice, S_IFCHR},
      {entry_type::BlockDevice, S_IFBLK},
  };
  for (const auto& [type, format] : kCases) {
    const bool is_device = S_ISCHR(format) || S_ISBLK(format);
    // The mode claims to be a directory; the type argument must replace that part and keep the
    // 0640. Neither device number fits in 8 bits, so a narrow encoding would be noticed.
    dir_.CreateDeviceNode(u"node", type, S_IFDIR | 0640, 300, 70000);
    // An unprivileged user cannot make device nodes. The skip ends the test at the first device,
    // after the other types have been checked.
    if (is_device && ErrnoOf(dir_.LastError()) == EPERM) GTEST_SKIP() << "devices need root";
    EXPECT_EQ(StatusOf("node").st_mode, format | 0640);
    EXPECT_EQ(StatusOf("node").st_rdev, is_device ? makedev(300, 70000) : 0);

    const auto entry = Own(dir_.GetIterator(u"node"));
    EXPECT_EQ(entry->GetType(), type);
    // Entries that are not devices report 0 for both numbers, which matches their st_rdev of 0.
    EXPECT_EQ(makedev(entry->GetDeviceMajor(), entry->GetDeviceMinor()), StatusOf("node").st_rdev);
    // Frees the name for the next type.
    dir_.Remove(u"node");
  }
  // These types have operations of their own, so asking for them as nodes is an error.
  for (const entry_type type : {entry_type::SymLink, entry_type::Directory}) {
    dir_.CreateDeviceNode(u"node", type, 0640, 0, 0);
    EXPECT_EQ(TakeSite(dir_), "0x4000A CreateDeviceNode:1419");
  }
}

// A name that cannot be converted must not come to mean the directory itself.
TEST_F(PosixEntries, EachOperationTellsABadNameFromAFailedCall) {
  using Name = const char16_t*;
  // Holds an operation that takes the name under test, the site expected when the name cannot be
  // used, and the site expected when the system call fails. Operations with two names appear once
  // for each position.
  const struct {
    std::function<void(Name)> operation;
    const char* bad_name;
    const char* failed_call;
  } kCases[] = {
      {[&](Name name) { dir_.Remove(name); }, "0x40008 Remove:906", "0x40008 Remove:908"},
      {[&](Name name) { dir_.Rename(name, u"new"); }, "0x40009 Rename:921", "0x40009 Rename:923"},
      {[&](Name name) { dir_.Rename(u"file", name); }, "0x40009 Rename:921", "0x40009 Rename:923"},
      {[&](Name name) { dir_.CreateDir(name, nullptr); }, "0x4000A CreateDir:934", "0x4000A CreateDir:944"},
      {[&](Name name) { dir_.RemoveDir(name); }, "0x40008 RemoveDir:955", "0x40008 RemoveDir:957"},
      {[&](Name name) { dir_.SetUnixOwner(name, 1, 1); }, "0x40007 SetUnixOwner:1322", "0x40014 SetUnixOwner:1324"},
      {[&](Name name) { dir_.SetUnixPermissions(name, 0777); }, "0x40007 SetUnixPermissions:1338",
       "0x40001 SetUnixPermissions:1344"},
      {[&](Name name) { dir_.CreateDeviceNode(name, entry_type::Fifo, 0, 0, 0); }, "0x4000A CreateDeviceNode:1393",
       "0x4000A CreateDeviceNode:1424"},
      {[&](Name name) { dir_.CreateHardLink(name, u"file"); }, "0x4000A CreateHardLink:1437",
       "0x4000A CreateHardLink:1456"},
      {[&](Name name) { dir_.CreateHardLink(u"new", name); }, "0x4000A CreateHardLink:1444",
       "0x4000A CreateHardLink:1456"},
      {[&](Name name) { dir_.CreateSymLink(name, u"file"); }, "0x4000A CreateSymLink:1472",
       "0x4000A CreateSymLink:1485"},
      {[&](Name name) { dir_.CreateSymLink(u"file/new", name); }, "0x4000A CreateSymLink:1472",
       "0x4000A CreateSymLink:1485"},
  };
  for (const auto& [operation, bad_name, failed_call] : kCases) {
    // A null name has to be refused just like one that cannot be converted.
    for (const Name name : {Name{kUnconvertibleName}, Name{}}) {
      operation(name);
      // -1 means that the error carries no errno, so the refusal came before any system call.
      EXPECT_EQ(ErrnoOf(dir_.LastError()), -1) << bad_name;
      EXPECT_EQ(TakeSite(dir_), bad_name);
    }
    // The regular file stands where a directory is needed, which fails with ENOTDIR even for root.
    // In the last row the fixed link name has this effect, as a link's target is not looked up.
    operation(u"file/below");
    EXPECT_EQ(ErrnoOf(dir_.LastError()), ENOTDIR) << failed_call;
    EXPECT_EQ(TakeSite(dir_), failed_call);
  }
}

TEST_F(PosixEntries, AFailedRenameNamesBothPaths) {
  dir_.Rename(u"missing", u"new");
  const Common::Error error = dir_.TakeLastError();
  ASSERT_EQ(Site(error), "0x40011 Rename:923");
  EXPECT_STREQ(error.Head()->ParamNames(), "path1,path2,$module");
  // The parameters hold full paths, although the caller passed relative names.
  EXPECT_EQ(error.Head()->NarrowParam("path1"), scratch_ / "missing");
  EXPECT_EQ(error.Head()->NarrowParam("path2"), scratch_ / "new");
}

TEST_F(PosixEntries, AFileSystemWithoutLinksSaysSo) {
  // Makes the system call itself fail with EOPNOTSUPP, so the test does not depend on the file
  // system below the scratch directory.
  WithFailingCall(SYS_link, EOPNOTSUPP, [&] {
    dir_.CreateHardLink(u"new", u"file");
    EXPECT_EQ(testing::PrintToString(dir_.LastError()),
              "[0x4000E CreateHardLink:1452 Hard links are not supported by the file system.]");
  });
  WithFailingCall(SYS_symlink, EOPNOTSUPP, [&] {
    dir_.CreateSymLink(u"new", u"file");
    EXPECT_EQ(testing::PrintToString(dir_.LastError()),
              "[0x4000E CreateSymLink:1481 Symbolic links are not supported by the file system.]");
  });
}

}  // namespace
}  // namespace Testing
