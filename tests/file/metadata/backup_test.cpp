/*
 * Checks what CommonBackupFile puts into a chunk stream for a bare directory entry and for
 * content, and how it fails. The tests feed it a fake entry, a memory stream and a callback, then
 * compare the recorded chunks, record sizes and progress with the error that came back.
 */
#include "file/metadata/backup.h"

#include <gmock/gmock.h>

#include "file/metadata/fakes.h"
#include "support/errors.h"

namespace Testing {
namespace {

using testing::ElementsAre;

// An entry of a directory that knows nothing of POSIX.
struct DosEntry final : i_dir::iterator {
  void Next() override {}
  file_identifier* GetIdentifier() override { return nullptr; }
  const char16_t* GetName() override { return u"entry"; }
  std::uint64_t GetSize() override { return 0; }
  entry_type GetType() override { return entry_type::File; }
  std::uint32_t GetDOSAttributes() override { return 0x21; }
  std::int64_t GetCreationTime() override { return creation; }

  // Zero counts as unknown: no chunk is made for the time until a test sets it.
  std::int64_t creation = 0;
};

TEST(CommonBackup, SavesOnlyWhatTheEntryKnows) {
  DosEntry entry;
  MemoryChunkStream stream;
  EXPECT_FALSE(CommonBackupFile(nullptr, &entry, {&stream}));
  entry.creation = 7;
  EXPECT_FALSE(CommonBackupFile(nullptr, &entry, {&stream}));
  // The first backup adds the attributes alone. The second adds them again and, now that the time
  // is 7, a chunk of kind 5 as well.
  EXPECT_THAT(stream.chunks, ElementsAre(Chunk{1, Pack(0x21)}, Chunk{1, Pack(0x21)}, Chunk{5, Pack(0L, 7L)}));

  EXPECT_EQ(Site(CommonBackupFile(nullptr, nullptr, {&stream})), "0x40007 CommonBackupFile:113");
  EXPECT_EQ(Site(CommonBackupFile(nullptr, &entry, {})), "0x40003 CommonBackupFile:117");
}

TEST(CommonBackup, AStreamThatGivesNoWriterAndNoErrorStillFailsIt) {
  // Returns null without setting an error on itself, so the backup has to make up an error of its
  // own.
  struct : backup_chunk_stream {
    backup_chunk_writer* CreateChunkWriter(int) override { return nullptr; }
    i_file* NextChunk(unsigned char*) override { return nullptr; }
  } stream;
  DosEntry entry;
  EXPECT_EQ(CommonBackupFile(nullptr, &entry, {&stream}).Code(), 0x40003u);
}

TEST(CommonBackup, ContentMovesInPiecesUntilItEndsOrIsCanceledOrFails) {
  // Both arguments are call numbers counted from 0: the callback cancels from that question on,
  // and that one read fails. No run gets as far as 99, so it means neither.
  const auto backup = [](std::uint64_t canceled_at, std::uint64_t failing_read) {
    const auto content = MemoryFileWith(std::string(40000, 'x'));
    FaultPlan reads{.first = failing_read};
    FaultyFile file(*content, reads);
    DosEntry entry;
    MemoryChunkStream stream;
    RecordingCallback callback;
    callback.cancellation.first = canceled_at;
    const Common::Error error = CommonBackupFile(&file, &entry, {&stream, &callback, 0x8});
    return Site(error) + testing::PrintToString(std::pair(stream.record_sizes, callback.progress));
  };
  // 40000 bytes are 16384 + 16384 + 7232, and progress reports the running total.
  EXPECT_EQ(backup(99, 99), "success({ 16384, 16384, 7232 }, { 16384, 32768, 40000 })");
  EXPECT_EQ(backup(0, 99), "0x4000F BackupPlainStream:242({}, {})");
  // The fourth question comes when one piece has been stored, and the second is no longer written.
  EXPECT_EQ(backup(3, 99), "0x4000F BackupPlainStream:258({ 16384 }, { 16384 })");
  EXPECT_EQ(backup(99, 1), "0x40001 FaultyFile:1({ 16384 }, { 16384 })");
}

}  // namespace
}  // namespace Testing
