#include "file/dir.h"

#include <gmock/gmock.h>

#include "file/checks.h"
#include "file/identifier.h"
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
