/*
 * Runs the shared readable and writable file suites on an in-memory file, then checks positions
 * outside its range, its size limit and the operations it refuses.
 */
#include "file/memory_file.h"

#include <gmock/gmock.h>

#include "support/file_contract.h"

namespace Testing {
namespace {

// Ignores the directory, which is there so that the signature matches that of the disk-based
// factory.
template <typename File>
std::unique_ptr<File> OpenMemoryFile(const TempDir&, std::string_view content) {
  return MemoryFileWith(content);
}

INSTANTIATE_TEST_SUITE_P(Memory, ReadableFile, testing::Values(OpenMemoryFile<si_file>));
INSTANTIATE_TEST_SUITE_P(Memory, WritableFile, testing::Values(OpenMemoryFile<rio_file>));

TEST(MemoryFile, MovesNothingBeforeItsStartOrBeyondItsLimit) {
  const auto file = Common::CreateMemoryFile();
  EXPECT_EQ(file->GetData(), nullptr);
  WriteAll(*file, "abc", 3);
  for (const std::int64_t position : {std::int64_t{-1}, std::int64_t{Common::MemoryFile::kMaxSize}}) {
    // The file holds 3 bytes, so an offset of position - 3 from its end lands on position: for -1
    // that is 3 + (-4).
    EXPECT_EQ(file->SeekEnd(position - 3), position);
    // Starts at 1 so that a Write that leaves the count untouched is noticed.
    std::uint64_t put = 1;
    file->Write("x", 1, &put);
    EXPECT_EQ(put, 0u);
    EXPECT_EQ(ReadToEnd(*file), "");
    EXPECT_FALSE(file->LastError());
  }
  // The last pass left the position at the limit, where WriteAll turns the short write into an
  // error.
  EXPECT_FALSE(WriteAll(*file, "x", 1));
  EXPECT_EQ(Site(file->TakeLastError()), "0x40004 Write:41");

  file->Truncate(Common::MemoryFile::kMaxSize + 1);
  EXPECT_EQ(file->TakeLastError().Code(), 0x40003u);
  EXPECT_EQ(ContentOf(*file), "abc");
}

TEST(MemoryFile, SupportsNeitherLocksNorRequests) {
  const auto file = Common::CreateMemoryFile();
  file->LockShared(0, 1, true);
  EXPECT_EQ(Site(file->TakeLastError()), "0x4000E LockShared:94");
  file->LockExclusive(0, 1, true);
  EXPECT_EQ(Site(file->TakeLastError()), "0x4000E LockExclusive:105");
  file->Unlock(0, 1);
  EXPECT_EQ(Site(file->TakeLastError()), "0x4000E Unlock:79");
  // The first letter becomes the lowest byte: 'S' is 0x53, 'E' is 0x45.
  ioctl_request request{FourCC("STME")};
  EXPECT_EQ(request.code, 0x454D5453u);
  file->IOCTL(request);
  EXPECT_EQ(Site(file->TakeLastError()), "0x4000E IOCTL:28");
}

}  // namespace
}  // namespace Testing
