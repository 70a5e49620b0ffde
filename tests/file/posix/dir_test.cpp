/*
 * Checks how directory objects build paths, compare themselves, and open files and other
 * directories. Opening a directory only joins and normalizes names; the disk comes in when files
 * are opened, iterators walk, drives are measured or directories created. Names come as text, as
 * iterators or as identifiers, and all three must reach the same entry. Further tests cover the
 * current directory, special directories and creation with missing ancestors.
 */
#include "file/posix/dir.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <future>
#include <vector>

#include "base/scope_exit.h"
#include "file/create_dir.h"
#include "file/identifier.h"
#include "file/posix/current_dir.h"
#include "file/posix/local_dir.h"
#include "support/files.h"

namespace Testing {
namespace {

using PosixDir = LocalDir;

// Takes `dir` over.
std::string FullPathOf(rio_dir* dir) { return dir ? Common::Utf16ToUtf8String(Own(dir)->GetFullPath()) : "null"; }

TEST(CurrentDir, StaysWhatItWasAtTheFirstCallFromAnyThread) {
  const std::filesystem::path start = std::filesystem::current_path();
  // Joining with an empty name appends the separator that GetFullPath ends with.
  const std::string expected = (start / "").native();
  std::vector<std::future<std::string>> paths(8);
  // Real threads are forced so that several calls may overlap on the first use; whichever comes
  // first, all must see the same path.
  for (auto& path : paths) path = std::async(std::launch::async, [] { return FullPathOf(OpenCurrentDir().release()); });
  for (auto& path : paths) EXPECT_EQ(path.get(), expected);

  const TempDir elsewhere;
  // Declared after the temporary directory and so run before its removal, which then no longer
  // concerns the current directory.
  const Common::ScopeExit restore([&] { std::filesystem::current_path(start); });
  std::filesystem::current_path(elsewhere.Path());
  // The process has moved, but the remembered directory has not.
  EXPECT_EQ(FullPathOf(OpenCurrentDir().release()), expected);
}

TEST_F(PosixDir, JoinsNamesWithoutLookingAtTheDisk) {
  posix_dir dir("/a");
  // Repeated separators and dots vanish, ".." stops at the root, and an absolute name replaces the
  // directory instead of being appended to it.
  const std::pair<const char16_t*, const char*> kCases[] = {
      {u"", "/a/"}, {u"b//./c/", "/a/b/c/"}, {u"../..", "/"}, {u"/etc", "/etc/"}, {u"é/x/..", "/a/é/"},
  };
  for (const auto& [name, expected] : kCases) {
    // A leftover error must be cleared by the next successful open.
    dir.Fail(FileError::Canceled, {});
    EXPECT_EQ(FullPathOf(dir.OpenDir(name)), expected);
    EXPECT_FALSE(dir.LastError());
  }
}

TEST_F(PosixDir, OpensTheDirectoryThatContainsAPath) {
  posix_dir dir("/a");
  const std::pair<const char16_t*, const char*> kCases[] = {
      {u"b/c/last", "/a/b/c/"}, {u"last", "/a/"}, {u"/last", "/"}};
  // Copies the pair because OpenContainingDir moves the pointer on to the last component: for
  // "b/c/last" it ends at "last".
  for (auto [path, expected] : kCases) {
    EXPECT_EQ(FullPathOf(dir.OpenContainingDir(path)), expected);
    EXPECT_EQ(String(path), u"last");
  }
  const String bad = String(kUnconvertibleName) + u"/last";
  const char16_t* path = bad.c_str();
  EXPECT_EQ(FullPathOf(dir.OpenContainingDir(path)), "null");
  // Compares addresses: on failure the caller's pointer must stay where it was.
  EXPECT_EQ(path, bad.c_str());
}

TEST_F(PosixDir, OpensSpecialDirectories) {
  // The trailing slash must not be doubled in the result.
  const ScopedEnv home("HOME", "/home/me/");
  // The unsupported kind stands last, because the check after the loop looks at the error it
  // leaves behind.
  const std::pair<std::uint32_t, const char*> kCases[] = {
      {143, "/var/lib/"}, {144, "/home/me/"}, {145, "/home/me/"}, {149, "/tmp/"}, {156, "/var/log/"}, {146, "null"},
  };
  for (const auto& [kind, expected] : kCases) EXPECT_EQ(FullPathOf(dir_.OpenSpecialDir(kind)), expected);
  EXPECT_EQ(TakeSite(dir_), "0x4000E OpenSpecialDir:893");
  // Neither a relative nor a missing home directory is accepted.
  for (const char* const value : std::initializer_list<const char*>{"relative", nullptr}) {
    const ScopedEnv bad_home("HOME", value);
    EXPECT_EQ(FullPathOf(dir_.OpenSpecialDir(144)), "null");
    EXPECT_EQ(TakeSite(dir_), "0x40007 OpenSpecialDir:883");
  }
}

TEST_F(PosixDir, ComparesDirectoriesByWholeComponents) {
  // The result places the second directory relative to the first. "/ab" merely shares its first
  // letters with "/a", and a parent is not inside its child, so both are Elsewhere.
  const std::tuple<const char*, const char*, dir_relation> kCases[] = {
      {"/a", "/a", dir_relation::Same},       {"/", "/", dir_relation::Same},
      {"/a", "/a/b", dir_relation::Inside},   {"/", "/a", dir_relation::Inside},
      {"/a", "/ab", dir_relation::Elsewhere}, {"/a/b", "/a", dir_relation::Elsewhere},
  };
  for (const auto& [own, other, expected] : kCases) {
    posix_dir other_dir(other);
    EXPECT_EQ(posix_dir(own).CompareDir(&other_dir), expected) << own << ' ' << other;
  }
  EXPECT_EQ(dir_.CompareDir(nullptr), dir_relation::Elsewhere);
}

TEST_F(PosixDir, ComparesIdentifiersByTheirNativeNames) {
  // The first two differ in their Unicode names but share a native one, and so compare as equal.
  // The nameless identifier ranks with a null pointer, before those that have a native name.
  const the_identifier first(u"z", "a"), twin(u"y", "a"), second(u"z", "b"), nameless(u"z", "");
  EXPECT_EQ(dir_.CompareIdentifiers(&first, &twin), 0);
  EXPECT_LT(dir_.CompareIdentifiers(&first, &second), 0);
  EXPECT_EQ(dir_.CompareIdentifiers(&nameless, nullptr), 0);
  EXPECT_EQ(dir_.CompareIdentifiers(nullptr, &first), -1);
  EXPECT_EQ(dir_.CompareIdentifiers(&first, &nameless), 1);
}

TEST_F(PosixDir, ANameAnIteratorAndAnIdentifierReachTheSameEntry) {
  // The byte E9 is not valid UTF-8 here, so the name survives only if its conversion to UTF-16 can
  // be undone exactly.
  const std::string native = "caf\xE9";
  WriteDiskFile(scratch_ / native, "");
  const auto entry = Own(dir_.GetIterator());
  const auto identifier = Own(entry->GetIdentifier());
  // Writes through one way of naming the entry and reads back from the disk and through the other
  // open calls. The content differs for each way, so an earlier write cannot pass for the current
  // one.
  const auto reach = [&](auto&& way, const std::string& content) {
    WriteAll(*Own(dir_.OpenO(way, false)), content.data(), content.size());
    EXPECT_EQ(ReadDiskFile(scratch_ / native), content);
    EXPECT_EQ(ReadToEnd(*Own(dir_.OpenI(way, false))), content);
    EXPECT_EQ(ReadToEnd(*Own(dir_.OpenIO(way, false))), content);
    // OpenDir works even though the entry is a regular file, since it does not touch the disk.
    EXPECT_EQ(dynamic_cast<posix_dir&>(*Own(dir_.OpenDir(way))).NativePath(), scratch_ / native);
  };
  reach(entry->GetName(), "1");
  reach(*entry, "2");
  reach(identifier.get(), "3");
  EXPECT_EQ(Own(dir_.GetIterator(identifier.get()))->GetInode(), StatusOf(native).st_ino);
}

TEST_F(PosixDir, OpensNothingForWhatStandsForNoEntry) {
  const auto refuse = [&](auto&& way, const char* site) {
    // Each of the three opens must return null, as the first that did not would fail the check;
    // the error examined next is that of the last.
    EXPECT_FALSE(Own(dir_.OpenI(way, true)) || Own(dir_.OpenO(way, true)) || Own(dir_.OpenIO(way, true)));
    EXPECT_EQ(TakeSite(dir_), site);
    EXPECT_FALSE(Own(dir_.OpenDir(way)));
    EXPECT_EQ(TakeSite(dir_), site);
  };
  // The scratch directory is empty, so the iterator is at its end from the start.
  const auto ended = Own(dir_.GetIterator());
  const the_identifier nameless(u"name", "");
  refuse(kUnconvertibleName, "0x40007 GetPath:1062");
  refuse(*ended, "0x40007 GetPath:1076");
  // Clearing the iterator's error must not make it usable: being at the end is reason enough to
  // refuse it.
  ended->ResetLastError();
  refuse(*ended, "0x40007 GetPath:1076");
  refuse(&nameless, "0x40007 GetPath:1090");

  EXPECT_FALSE(Own(dir_.Create(kUnconvertibleName, true, nullptr)));
  EXPECT_EQ(TakeSite(dir_), "0x40007 GetPath:1062");
  EXPECT_FALSE(Own(dir_.GetIterator(kUnconvertibleName)));
  EXPECT_EQ(TakeSite(dir_), "0x40007 GetIterator:1003");
  // The cast picks the overload that takes an identifier.
  EXPECT_FALSE(Own(dir_.GetIterator(static_cast<const file_identifier*>(nullptr))));
  EXPECT_EQ(TakeSite(dir_), "0x40007 GetIterator:1025");
}

TEST_F(PosixDir, TellsTheSizeOfItsDrive) {
  // The keyword is needed because a function has the same name as the structure.
  struct statvfs drive {};
  ASSERT_EQ(statvfs(scratch_.Path().c_str(), &drive), 0);
  std::uint64_t total = 0, free = 0, available = 0;
  dir_.GetDriveSize(&total, &free, &available);
  EXPECT_EQ(total, drive.f_blocks * drive.f_bsize);
  // Other processes may change the free space in between, so its order is checked and not its
  // exact values.
  EXPECT_TRUE(0 < available && available <= free && free <= total);

  posix_dir missing(scratch_ / "missing");
  missing.GetDriveSize(&total, &free, &available);
  EXPECT_EQ(TakeSite(missing), "0x40011 GetDriveSize:1154");
  // The variables still held the sizes of the first drive, so this shows that a failure sets them
  // to zero.
  EXPECT_EQ(total | free | available, 0u);
}

TEST_F(PosixDir, IsCreatedWithItsMissingAncestors) {
  const access_rights rights{.unix_mode = 0700};
  const auto deep = Own(dir_.OpenDir(u"a/b/c"));
  EXPECT_EQ(Site(CreateDirWithParents(*deep, &rights)), "success");
  // The rights apply to the ancestors too, not just to the last directory.
  for (const char* const name : {"a", "a/b", "a/b/c"}) EXPECT_EQ(StatusOf(name).st_mode, S_IFDIR | 0700u) << name;
  // A directory that already exists counts as success and leaves no error behind.
  EXPECT_EQ(Site(CreateDirWithParents(*deep, nullptr)), "success");
  EXPECT_FALSE(deep->LastError());
}

TEST_F(PosixDir, IsNotCreatedBelowAnAncestorThatCannotBe) {
  WriteDiskFile(scratch_ / "file", "");
  const Common::Error error = CreateDirWithParents(*Own(dir_.OpenDir(u"file/a/b")), nullptr);
  ASSERT_EQ(Site(error), "0x4000A CreateDir:944");
  // The path is that of the topmost ancestor that could not be created, not of the directory asked
  // for.
  EXPECT_EQ(error.Head()->NarrowParam("path"), scratch_ / "file/a");
  EXPECT_EQ(ErrnoOf(error), ENOTDIR);
}

}  // namespace
}  // namespace Testing
