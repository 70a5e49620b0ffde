#include "resource/localized.h"

#include <gmock/gmock.h>

#include "base/error_bytes.h"
#include "resource/archives.h"
#include "resource/resource_file.h"
#include "support/files.h"

namespace Testing {
namespace {

using Common::ReadResource;

TEST(ReadResource, ANamedLanguageHasNoFallback) {
  const auto archive = ArchiveWith({{"both", "English"}, {"de/both", "German"}, {"root", "English"}});
  EXPECT_EQ(ReadResource(archive.get(), "both", "de"), "German");
  EXPECT_EQ(ReadResource(archive.get(), "both", "en"), "English");
  EXPECT_EQ(ReadResource(archive.get(), "both", ""), std::nullopt);
  EXPECT_EQ(ReadResource(archive.get(), "root", "de"), std::nullopt);
  EXPECT_EQ(ReadResource(archive.get(), "root"), "English");
  EXPECT_EQ(ReadResource(nullptr, "root"), std::nullopt);
}

TEST(ReadResource, GivesAllBytesOrNothing) {
  std::string large;
  while (large.size() < 200'000) large += std::to_string(large.size()) + '\0';
  const auto archive = ArchiveWith({{"large", large}, {"empty", ""}, {"damaged", std::string(kDamage)}});
  for (const char* name : {"missing", "empty", "damaged"}) EXPECT_EQ(ReadResource(archive.get(), name), std::nullopt);
  EXPECT_EQ(ReadResource(archive.get(), "large"), large);
}

TEST(ReadResource, DoesNotTrustTheSizeOfAnEntry) {
  const TempDir folder;
  WriteArchive(folder / "module", {{"short", "abc"}});
  std::string bytes = ReadDiskFile(folder / "module");
  // The uncompressed size, in the local header and in the central directory.
  for (const std::size_t size_at : {std::size_t{22}, bytes.find("PK\1\2") + 24}) bytes[size_at + 3] = '\xF0';
  WriteDiskFile(folder / "module", bytes);

  const auto archive = Common::OpenResourceContainer((folder / "module").u16string().c_str());
  ASSERT_EQ(Common::OpenResource(archive.get(), "short")->GetSize(), 0xF0000003u);
  EXPECT_EQ(ReadResource(archive.get(), "short"), std::nullopt);
}

TEST(ResourceFile, WorksUntilAnErrorIsPendingAndAgainOnceItIsTaken) {
  const auto file = MemoryFileWith("abc");
  std::string buffer(4, '.');
  std::uint32_t got = 0;
  std::uint64_t size = 0;
  EXPECT_TRUE(Common::ReadResourceFileData(file.get(), buffer.data(), 4, got));
  EXPECT_EQ(buffer.substr(0, got), "abc");

  file->Fail(FileError::Canceled, {});
  for (si_file* const unusable : std::initializer_list<si_file*>{file.get(), nullptr}) {
    EXPECT_FALSE(Common::GetResourceFileSize(unusable, size));
    EXPECT_FALSE(Common::RewindResourceFile(unusable));
    EXPECT_FALSE(Common::ReadResourceFileData(unusable, buffer.data(), 4, got));
  }
  EXPECT_EQ(Common::TakeResourceFileErrorBytes(nullptr), std::nullopt);
  EXPECT_EQ(Common::DeserializeError(Common::TakeResourceFileErrorBytes(file.get()).value()).Code(), 0x4000Fu);

  EXPECT_TRUE(Common::GetResourceFileSize(file.get(), size));
  EXPECT_EQ(size, 3u);
  EXPECT_TRUE(Common::RewindResourceFile(file.get()));
  EXPECT_EQ(ReadToEnd(*file), "abc");

  // An entry of an archive cannot be rewound.
  EXPECT_FALSE(Common::RewindResourceFile(Common::OpenResource(Common::GetResourceContainer(), "locales").get()));
}

}  // namespace
}  // namespace Testing
