/*
 * Checks how a chunk's bytes are restored into a file, both as plain content and as a sequence of
 * Windows backup streams. Hand-built inputs cover skipped streams, sparse blocks and damaged or
 * truncated data. A last test makes one file call after another fail and cancels at one question
 * after another, to show that neither gets lost.
 */
#include "file/metadata/restore_content.h"

#include <gmock/gmock.h>

#include "file/metadata/fakes.h"
#include "support/errors.h"

namespace Testing {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// Serves as the handler for streams that are not content. Its refusal does not fail the restore,
// which goes on with the following stream.
Common::Error Decline(const WindowsStreamHeader&) {
  return {FileError::NotSupported, Common::ErrorSource("tests").At("Decline", 1)};
}

TEST(RestoreContent, APlainStreamMovesInPiecesUpToItsMaximum) {
  const auto file = Common::CreateMemoryFile();
  RecordingCallback callback;
  // The maximum of 33000 cuts the 40000 bytes to pieces of 16384, 16384 and 232. Here progress
  // reports the size of a piece, not a running total.
  EXPECT_FALSE(RestorePlainStream(*MemoryFileWith(std::string(40000, 'x')), *file, 33000, &callback));
  EXPECT_EQ(ContentOf(*file), std::string(33000, 'x'));
  EXPECT_THAT(callback.progress, ElementsAre(16384, 16384, 232));
}

TEST(RestoreContent, WindowsStreams) {
  // The greatest signed 64-bit value; a block or size that reaches beyond it counts as corrupted.
  constexpr std::uint64_t kLargest = 0x7FFF'FFFF'FFFF'FFFF;
  const std::string kCorrupted = "0x4000D RestoreWindowsStream:760";
  const std::string kCutOff = "0x40002 Read:27";
  // Pairs the input with either the restored content or the site of the error. Blocks at 2 and 3
  // and an empty one at 6 give two zeros, "ab" and zeros up to length 6. "ab" at 4 ends at 6, so a
  // block at 5 overlaps it and is refused. An offset of ~0UL plus 2 bytes would wrap round to 1.
  // "seven b" is one byte short of an offset, and substr(1) leaves 19 of the 20 header bytes.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {WindowsStream(3, std::string(20000, 's')) + WindowsStream(1, "ads", "name") + WindowsStream(1, "data"), "data"},
      {WindowsStream(1, "") + SparseBlock(2, "a") + SparseBlock(3, "b") + SparseBlock(6, ""), "\0\0ab\0\0"s},
      {SparseBlock(2, "") + SparseBlock(3, "a"), "\0\0\0a"s},
      {SparseBlock(4, "ab") + SparseBlock(5, "c"), kCorrupted},
      {WindowsStream(1, "a") + WindowsStream(1, "b"), kCorrupted},
      {SparseBlock(kLargest, "a"), kCorrupted},
      {SparseBlock(~0UL, "ab"), kCorrupted},
      {Pack(1, 0, kLargest + 1, 0), kCorrupted},
      {WindowsStream(9, "seven b"), "0x4000D RestoreWindowsStream:728"},
      {WindowsStream(1, "").substr(1), "0x40002 RestoreWindowsStream:705"},
      {Pack(1, 0, 5L, 0) + "four", kCutOff},
      {Pack(3, 0, ~0UL, 2) + "x", kCutOff},
  };
  for (const auto& [streams, expected] : cases) {
    const auto file = Common::CreateMemoryFile();
    const Common::Error error = RestoreWindowsStream(*MemoryFileWith(streams), *file, nullptr, Decline);
    EXPECT_EQ(error ? Site(error) : ContentOf(*file), expected) << testing::PrintToString(streams.substr(0, 60));
  }
}

TEST(RestoreContent, NoFailureOfTheFileAndNoCancellationIsLost) {
  // Serves both ways of restoring: the plain one copies these 78 bytes as they are, in a single
  // piece.
  const std::string streams = WindowsStream(3, "s") + SparseBlock(5, "a") + SparseBlock(9, "");
  for (const bool plain : {true, false}) {
    const auto restore = [&](FaultPlan& writes, RecordingCallback& callback) {
      const auto chunk = MemoryFileWith(streams);
      const auto content = Common::CreateMemoryFile();
      FaultyFile file(*content, writes);
      return plain ? RestorePlainStream(*chunk, file, 1000, &callback)
                   : RestoreWindowsStream(*chunk, file, &callback, Decline);
    };
    std::vector<std::uint32_t> cancellation_lines;
    for (std::uint64_t call = 0; call < 5; ++call) {
      FaultPlan failing{.first = call};
      RecordingCallback patient;
      const Common::Error failure = restore(failing, patient);
      // Struck tells whether the planned call was reached at all, so an error must appear exactly
      // when it was.
      EXPECT_EQ(static_cast<bool>(failure), failing.Struck()) << call;

      FaultPlan sound;
      RecordingCallback canceling;
      canceling.cancellation.first = call;
      // Canceling at question n records the line that asked it. Numbers past the last question let
      // the restore succeed and add nothing.
      if (const Common::Error error = restore(sound, canceling)) cancellation_lines.push_back(error.Head()->line);
    }
    // The plain restore asks before a piece, after it, and once more before it finds the end.
    EXPECT_EQ(cancellation_lines, plain ? std::vector({283u, 298u, 283u}) : std::vector({745u, 780u, 792u}));
  }
}

}  // namespace
}  // namespace Testing
