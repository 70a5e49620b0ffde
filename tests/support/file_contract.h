/*
 * Defines test suites that run against whichever back ends a test program plugs in. The parameter
 * is a function that makes a file with given content; each test opens one through it and then
 * checks reads, seeks, writes or the handling of a pending error through the common interface
 * alone.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include <gtest/gtest.h>

#include "file/file.h"
#include "support/errors.h"
#include "support/files.h"
#include "support/sandbox.h"

// What every file back end promises. One source file of a test program includes this and instantiates the suites
// that its back end can serve:
//
//   INSTANTIATE_TEST_SUITE_P(Memory, ReadableFile, testing::Values(OpenMemoryFile));
namespace Testing {

// A file that holds `content` and stands at its start. `scratch` is an empty folder that outlives it.
template <typename File>
class FileContract
    : public testing::TestWithParam<std::unique_ptr<File> (*)(const TempDir& scratch, std::string_view content)> {
 protected:
  std::unique_ptr<File> Open(std::string_view content) { return this->GetParam()(scratch_, content); }

  static Common::Error SomeError() { return {FileError::Canceled, {}}; }

 private:
  // Each test has its own folder, and it outlives the file, which is a local of the test body.
  TempDir scratch_;
};

using ReadableFile = FileContract<si_file>;
using WritableFile = FileContract<rio_file>;

TEST_P(ReadableFile, ReadsInPiecesToTheEnd) {
  const auto file = Open("0123456789");
  std::string piece(4, '\0');
  // Starts at 1 so that the 0 expected below proves that the read stored a count.
  std::uint64_t got = 1;
  file->Read(piece.data(), 0, &got);
  EXPECT_EQ(got, 0u);
  ASSERT_TRUE(ReadExact(*file, piece.data(), piece.size()));
  EXPECT_EQ(piece, "0123");
  EXPECT_EQ(file->GetSize(), 10u);
  EXPECT_EQ(ReadToEnd(*file), "456789");
  EXPECT_FALSE(file->LastError());
}

TEST_P(ReadableFile, AnExactReadPastTheEndFails) {
  const auto file = Open("abc");
  std::string buffer(4, '\0');
  EXPECT_FALSE(ReadExact(*file, buffer.data(), buffer.size()));
  // The site includes a source line, so moving the statement that raises this error changes the
  // expected text.
  EXPECT_EQ(Site(file->LastError()), "0x40002 Read:27");
}

TEST_P(ReadableFile, ReadsNothingWhileAnErrorIsPending) {
  const auto file = Open("abc");
  file->SetLastError(SomeError());
  EXPECT_EQ(ReadToEnd(*file), "");
  EXPECT_EQ(file->TakeLastError().Code(), SomeError().Code());
  // Taking the error clears it, and the full content shows that the refused read did not move the
  // position.
  EXPECT_EQ(ReadToEnd(*file), "abc");
}

TEST_P(WritableFile, SeeksOverwritesAndFillsGapsWithZeros) {
  const auto file = Open("abcdef");
  // From the end of 6 bytes, -3 gives 3, and one back gives 2. "XY" then replaces bytes 2 and 3,
  // and "Z" at 8 leaves bytes 6 and 7 as a gap, making 9 bytes in all.
  EXPECT_EQ(file->SeekEnd(-3), 3);
  EXPECT_EQ(file->SeekCur(-1), 2);
  WriteAll(*file, "XY", 2);
  EXPECT_EQ(file->SeekSet(8), 8);
  WriteAll(*file, "Z", 1);
  file->Flush();
  file->Rewind();
  EXPECT_EQ(ReadToEnd(*file), std::string("abXYef\0\0Z", 9));
  EXPECT_FALSE(file->LastError());
}

TEST_P(WritableFile, TruncatesBothWays) {
  const auto file = Open("abcdef");
  file->Truncate(2);
  // Growing again must give zeros, not the "cd" that was cut off.
  file->Truncate(4);
  file->Rewind();
  EXPECT_EQ(ReadToEnd(*file), std::string("ab\0\0", 4));
}

TEST_P(WritableFile, ChangesNothingWhileAnErrorIsPending) {
  const auto file = Open("abc");
  file->SetLastError(SomeError());
  EXPECT_FALSE(WriteAll(*file, "X", 1));
  file->Truncate(0);
  file->LockExclusive(0, 1, false);
  // None of the calls above may replace the first error.
  EXPECT_EQ(file->TakeLastError().Code(), SomeError().Code());
  EXPECT_EQ(ReadToEnd(*file), "abc");
}

// GoogleTest otherwise fails a program that leaves a suite without an instance, as one with a
// read-only back end does.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(WritableFile);

}  // namespace Testing
