#include "file/posix/requests.h"

#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/sysmacros.h>

#include <array>
#include <bit>
#include <cerrno>
#include <cstddef>

#include "file/posix/file_system_name.h"
#include "file/posix/local_dir.h"
#include "support/failing_call.h"

namespace Testing {
namespace {

using Words = std::array<std::uint64_t, 5>;

constexpr std::uint64_t kUntouched = 0x5555555555555555;

std::uint64_t Address(const void* pointer) { return reinterpret_cast<std::uintptr_t>(pointer); }

// Sends a request as the agent lays it out, word by word, and returns what has become of it.
Words Send(file_object& object, Words words) {
  alignas(Words) auto bytes = std::bit_cast<std::array<std::byte, sizeof words>>(words);
  object.IOCTL(*reinterpret_cast<ioctl_request*>(bytes.data()));
  return std::bit_cast<Words>(bytes);
}

class PosixRequests : public LocalDir {
 protected:
  PosixRequests() { WriteAll(*file_, content_.data(), content_.size()); }

  std::string Content() const { return ReadDiskFile(scratch_ / "file"); }

  const std::string content_ = std::string(0x10000, 'x');
  const std::unique_ptr<rio_file> file_{dir_.Create(u"file", true, nullptr)};
};

TEST_F(PosixRequests, SetTimesOnBothSidesOf1970) {
  const auto times = [&] {
    const struct stat status = StatusOf("file");
    return std::array{status.st_mtim.tv_sec, status.st_mtim.tv_nsec, status.st_atim.tv_sec, status.st_atim.tv_nsec};
  };
  Send(*file_, {FourCC("SFTM"), -std::uint64_t{1250}, kUntouched, 2001});
  EXPECT_EQ(TakeSite(*file_), "success");
  EXPECT_THAT(times(), testing::ElementsAre(-2, 750'000'000, 2, 1'000'000));
  EXPECT_EQ(Own(dir_.GetIterator())->GetModificationTime(), -1250);

  Send(dir_, {FourCC("STME"), Address(u"file"), -std::uint64_t{3000}, kUntouched, -std::uint64_t{1}});
  EXPECT_EQ(TakeSite(dir_), "success");
  EXPECT_THAT(times(), testing::ElementsAre(-3, 0, -1, 999'000'000));
}

TEST_F(PosixRequests, SetNoTimesOnTheWrongEntry) {
  std::filesystem::create_symlink("file", scratch_ / "link");
  const std::pair<const char16_t*, const char*> kCases[] = {{u"link", "0x4000E IOCTL:1561"},
                                                            {u"missing", "0x40011 IOCTL:1559"},
                                                            {kUnconvertibleName, "0x40007 GetPath:1062"}};
  for (const auto& [name, site] : kCases) {
    Send(dir_, {FourCC("STME"), Address(name)});
    EXPECT_EQ(TakeSite(dir_), site);
  }
  EXPECT_NE(StatusOf("file").st_mtime, 0);
  EXPECT_NE(StatusOf(".").st_mtime, 0);
}

TEST_F(PosixRequests, MakeWritesAppend) {
  Send(*file_, {FourCC("SAMI")});
  file_->Rewind();
  WriteAll(*file_, "end", 3);
  EXPECT_TRUE(Content() == content_ + "end");
}

TEST_F(PosixRequests, PunchAHole) {
  Send(*file_, {FourCC("SDAT"), 10, content_.size()});
  if (ErrnoOf(file_->LastError()) == EOPNOTSUPP) GTEST_SKIP() << "the file system has no holes";
  EXPECT_TRUE(Content() == content_.substr(0, 10) + std::string(content_.size() - 10, '\0'));
  Send(*file_, {FourCC("SDAT"), 0, 0});
  EXPECT_EQ(TakeSite(*file_), "0x40003 IOCTL:491");
}

TEST_F(PosixRequests, GetAndSetInodeFlags) {
  const std::uint64_t flags = Send(*file_, {FourCC("GUFL")})[1];
  if (ErrnoOf(file_->LastError()) == ENOTTY) GTEST_SKIP() << "the file system has no inode flags";
  Send(*file_, {FourCC("SUFL"), flags ^ FS_NODUMP_FL});
  EXPECT_EQ(Send(*file_, {FourCC("GUFL")})[1], flags ^ FS_NODUMP_FL);
  EXPECT_EQ(TakeSite(*file_), "success");
}

TEST_F(PosixRequests, PassAnyIoctlToTheSystem) {
  file_->SeekEnd(-5);
  int left = 0;
  EXPECT_EQ(Send(*file_, {FourCC("UIOC"), FIONREAD, Address(&left), kUntouched})[3], kUntouched << 32);
  EXPECT_EQ(left, 5);
  EXPECT_EQ(Send(*file_, {FourCC("UIOC"), TIOCNOTTY})[3], std::uint64_t{ENOTTY} << 32 | 0xFFFFFFFF);
  EXPECT_EQ(TakeSite(*file_), "success");
}

TEST_F(PosixRequests, FindTheSectorOfAPosition) {
  file_->Flush();
  const auto sector_at = [&](std::uint64_t position) {
    file_->SeekSet(position);
    return Send(*file_, {FourCC("GSEC"), 0, 0, kUntouched});
  };
  const Words first = sector_at(0);
  if (file_->HasError()) GTEST_SKIP() << "needs root and a file system that maps blocks";
  const auto per_block = static_cast<std::uint64_t>(StatusOf("file").st_blksize / 512);
  EXPECT_EQ(first[1] % per_block, 0u);
  EXPECT_EQ(first[2], per_block);
  EXPECT_EQ(first[3], kUntouched << 8);
  EXPECT_EQ(sector_at(1000), (Words{first[0], first[1] + 1, per_block - 1, first[3]}));
  EXPECT_EQ(sector_at(2 * content_.size())[1], get_sector_request::kHole);
}

TEST_F(PosixRequests, FindNoSectorInABlockThatIsTooSmallForOne) {
  // The block size stays 0.
  WithFailingCall(SYS_ioctl, 0, [&] {
    Send(*file_, {FourCC("GSEC")});
    EXPECT_EQ(TakeSite(*file_), "0x4000E IOCTL:530");
  });
}

TEST_F(PosixRequests, FindTheDeviceOfTheNearestAncestor) {
  const dev_t device = StatusOf("file").st_dev;
  for (const char16_t* const name : {u".", u"missing/too", u"file/below"}) {
    const auto dir = Own(dir_.OpenDir(name));
    const Words answer = Send(*dir, {FourCC("GSYP")});
    EXPECT_EQ(answer[3], Address(dir->GetFullPath()));
    EXPECT_EQ(answer[4], std::uint64_t{minor(device)} << 32 | major(device));
  }
  std::filesystem::create_symlink("loop", scratch_ / "loop");
  const auto loop = Own(dir_.OpenDir(u"loop"));
  Send(*loop, {FourCC("GSYP")});
  EXPECT_EQ(TakeSite(*loop), "0x4000E IOCTL:1506");
}

TEST_F(PosixRequests, NameTheFileSystem) {
  posix_dir proc("/proc");
  const Words answer = Send(proc, {FourCC("GFST"), kUntouched, kUntouched});
  EXPECT_EQ(String(std::bit_cast<std::array<char16_t, 20>>(answer).data() + 4, 8), String(u"PROCFS\0\x5555", 8));

  posix_dir file(scratch_ / "file");
  Send(file, {FourCC("GFST")});
  EXPECT_EQ(TakeSite(file), "0x4000E IOCTL:1618");

  EXPECT_EQ(GetFileSystemName(0x9123683E), "btrfs");
  EXPECT_EQ(GetFileSystemName(1), "");
}

TEST_F(PosixRequests, AreKnownByTheirWholeCodeWord) {
  constexpr std::uint64_t kHigh = std::uint64_t{1} << 32;
  Send(*file_, {kHigh | FourCC("SAMI")});
  Send(*file_, {FourCC("SAMI")});
  EXPECT_EQ(TakeSite(*file_), "0x4000E IOCTL:28");
  Send(dir_, {kHigh | FourCC("GSYP")});
  EXPECT_EQ(TakeSite(dir_), "0x4000E IOCTL:194");
}

}  // namespace
}  // namespace Testing
