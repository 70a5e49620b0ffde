#include "file/dir.h"

#include <gmock/gmock.h>

#include "file/checks.h"
#include "file/identifier.h"
#include "support/empty_dir.h"
#include "support/errors.h"
#include "support/fake_dir.h"

namespace Testing {
namespace {

using testing::ElementsAre;

constexpr Common::ErrorLocation kCaller{1, "file", "Caller", 9};

class Dir : public testing::Test {
 protected:
  FakeFolder folder_;
  FakeDir dir_{folder_};
};

TEST_F(Dir, WhatIsNotImplementedReplacesThePendingError) {
  ioctl_request request{};
  std::uint64_t size = 1;
  char16_t label = u'x';
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { EXPECT_EQ(static_cast<i_dir&>(dir_).OpenSpecialDir(0), nullptr); }, "OpenSpecialDir:334"},
      {[&] { static_cast<o_dir&>(dir_).IOCTL(request); }, "IOCTL:194"},
      {[&] { static_cast<file_object&>(dir_).IOCTL(request); }, "IOCTL:194"},
      {[&] { dir_.SetDOSAttributes(u"a", 0); }, "SetDOSAttributes:232"},
      {[&] { dir_.GetDriveSize(&size, &size, &size); }, "GetDriveSize:27"},
      {[&] { dir_.GetVolumeLabel(&label, 1); }, "GetVolumeLabel:35"},
  };
  for (const auto& [operation, site] : cases) {
    dir_.Fail(FileError::Canceled, {});
    operation();
    EXPECT_EQ(Site(dir_.LastError()), std::string("0x4000E ") + site);
  }
  EXPECT_EQ(size, 0u);
  EXPECT_EQ(label, 0);
}

// A directory that has no entries, and implements no more than it must.
class NoEntries final : public EmptyDir<NoEntries, i_dir> {};

// An entry that knows its name and size, and no more.
class PlainEntry final : public i_dir::iterator {
 public:
  void Next() override {}
  file_identifier* GetIdentifier() override { return nullptr; }
  const char16_t* GetName() override { return u"name"; }
  std::uint64_t GetSize() override { return 7; }
  entry_type GetType() override { return entry_type::File; }
};

TEST(DirDefaults, AskNothingOfAnImplementationButWhatItMustHave) {
  NoEntries dir;
  EXPECT_EQ(dir.Reopen(), nullptr);
  EXPECT_EQ(dir.GetFullPath(), nullptr);
  EXPECT_EQ(dir.GetFlags(), 0x89u);
  EXPECT_TRUE(dir.IsSeparator(u'/') && dir.IsSeparator(u'\\') && !dir.IsSeparator(u':'));
  EXPECT_EQ(dir.GetSeparator(), u'\\');
  EXPECT_FALSE(dir.IsPosix());
  EXPECT_EQ(dir.Reserved27(), (std::pair<std::uint64_t, std::uint64_t>(0, 0)));
  EXPECT_FALSE(dir.HasError());

  PlainEntry entry;
  EXPECT_EQ(String(entry.GetNameVariant()), u"name");
  EXPECT_EQ(entry.GetAllocatedSize(), 7u);
  const std::int64_t times[] = {entry.GetModificationTime(), entry.GetChangeTime(), entry.GetCreationTime(),
                                entry.GetAccessTime()};
  EXPECT_THAT(times, testing::Each(0));
  constexpr std::uint32_t kUnknown = i_dir::iterator::kUnknown;
  const std::uint64_t attributes[] = {entry.GetDOSAttributes(), entry.GetUnixMode(),  entry.GetUnixOwner(),
                                      entry.GetUnixGroup(),     entry.GetLinkCount(), entry.GetDeviceMajor(),
                                      entry.GetDeviceMinor(),   entry.GetInode(),     entry.Reserved5(),
                                      entry.Reserved7(),        entry.Reserved20(),   entry.Reserved24()};
  EXPECT_THAT(attributes, ElementsAre(kUnknown, kUnknown, kUnknown, kUnknown, 1, 0, 0, 0, 0, 0, 0, 1));
  EXPECT_FALSE(entry.IsHidden());
  EXPECT_EQ(entry.GetSymLinkTarget(), nullptr);
}

TEST_F(Dir, ItsOutputPartOpensThroughItsOwnOperations) {
  class Creating final : public FakeDir {
   public:
    using FakeDir::FakeDir;
    rio_file* Create(const char16_t*, bool, const access_rights*) override { return created.release(); }
    std::unique_ptr<rio_file> created;
  } dir(folder_);
  o_dir& output = dir;
  EXPECT_EQ(output.Create(u"a", false, nullptr), nullptr);

  dir.created = Common::CreateMemoryFile();
  const rio_file* const file = dir.created.get();
  const std::unique_ptr<ro_file> opened(output.Create(u"a", false, nullptr));
  EXPECT_EQ(opened.get(), static_cast<const ro_file*>(file));
  EXPECT_NE(std::unique_ptr<ro_dir>(output.OpenDir(u"b")), nullptr);
  EXPECT_NE(std::unique_ptr<rio_dir>(dir.Reopen()), nullptr);
}

TEST_F(Dir, ResolvingLinksByDefaultGivesCopies) {
  const the_identifier entry(u"name", "native");
  const auto [raw_dir, raw_entry] = dir_.ResolveSymLinks(&entry);
  const std::unique_ptr<i_dir> same(raw_dir);
  const std::unique_ptr<file_identifier> copy(raw_entry);
  EXPECT_TRUE(same && same.get() != &dir_);
  ASSERT_TRUE(copy && copy.get() != &entry);
  EXPECT_EQ(dynamic_cast<the_identifier&>(*copy).Data(), "native");
}

TEST_F(Dir, TheChecksNameTheCallerAndTakeTheErrorOut) {
  const Common::Error missing = Thrown([&] { OpenIOrThrow(kCaller, dir_, u"missing", false); });
  EXPECT_EQ(Site(missing), "0x15D0130 Caller:9");
  EXPECT_THAT(Codes(missing), ElementsAre(0x15D0130, 0x40011));
  EXPECT_FALSE(dir_.HasError());
  EXPECT_THAT(Codes(Thrown([] { EnsureValidFile(kCaller, nullptr); })), ElementsAre(0x15D0130, 0x40007));

  EXPECT_THAT(Codes(Thrown([&] { EnsureOpenedChild(kCaller, nullptr, dir_); })), ElementsAre(0x25E0019));
  dir_.Fail(FileError::AccessDenied, {});
  EXPECT_THAT(Codes(Thrown([&] { EnsureOpenedChild(kCaller, nullptr, dir_); })), ElementsAre(0x40014));

  const auto file = MemoryFileWith("ab");
  char buffer[3];
  EXPECT_THAT(Codes(Thrown([&] { ReadAllOrThrow(kCaller, *file, buffer, 3); })), ElementsAre(0x15D0012, 0x40002));
  EXPECT_FALSE(file->HasError());
  file->Fail(FileError::ReadFailed, {});
  EXPECT_THAT(Codes(Thrown([&] { EnsureOpenedChild(kCaller, file.get(), dir_); })), ElementsAre(0x25E0019, 0x40001));
}

}  // namespace
}  // namespace Testing
