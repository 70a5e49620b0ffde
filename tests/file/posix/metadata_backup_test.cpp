/*
 * Backs up entries of several types into a stream in memory and compares the chunks that arrive,
 * each a kind and a payload built field by field with Pack. The fixture turns a name into an
 * identifier, issues the request and returns the error left on the directory. Further tests make a
 * system call, a stream call or the callback fail, and tell failures that end a backup from those
 * that merely cost a chunk.
 */
#include <unistd.h>

#include <cerrno>

#include "file/posix/metadata_fixture.h"
#include "support/failing_call.h"

namespace Testing {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

class MetadataBackup : public Metadata {
 protected:
  // Without the chunks that depend on the file system and its security modules.
  std::vector<Chunk> CommonChunksOf(const char16_t* name, std::uint8_t options = 0) {
    std::vector<Chunk> chunks = ChunksOf(name, options);
    // Kind 7 carries extended attributes and kind 8 inode flags, as the tests below show.
    std::erase_if(chunks, [](const Chunk& chunk) { return chunk.kind == 7 || chunk.kind == 8; });
    return chunks;
  }
};

TEST_F(MetadataBackup, WritesTheChunksOfEachTypeAndOption) {
  // touch comes last because writing and creating would move the times again, and -h stamps the
  // link and not its target.
  Make(
      "printf text >file; touch empty; mkfifo fifo; ln -s to link; mkdir dir; chmod 750 . file empty fifo dir;"
      "touch -hd @1.5 *");
  // The size counts itself and four more fields of 4 bytes: 5 * 4 = 20. The link below has 28, as
  // a 2-byte length, two 2-byte characters and a 2-byte null add 8.
  const auto posix = [](int size, int type, int mode) { return Pack(size, type, geteuid(), getegid(), mode); };
  const Chunk plain{1, Pack(0)};
  // The 1.5 s set by touch, in milliseconds.
  const Chunk times{5, Pack(1500L, 0L)};
  const Chunk regular{6, posix(20, 0, 0100750)};

  EXPECT_THAT(CommonChunksOf(u"file"), ElementsAre(plain, Chunk{4, "text"}, times, regular));
  // Option 0x4 leaves out the content and 0x8 everything but content. An empty file still gets a
  // content chunk, with nothing in it.
  EXPECT_THAT(CommonChunksOf(u"file", 0x4), ElementsAre(plain, times, regular));
  EXPECT_THAT(CommonChunksOf(u"file", 0x8), ElementsAre(Chunk{4, "text"}));
  EXPECT_THAT(CommonChunksOf(u"empty"), ElementsAre(plain, Chunk{4, ""}, times, regular));
  EXPECT_THAT(CommonChunksOf(u"fifo"), ElementsAre(plain, times, Chunk{6, posix(20, 3, 010750)}));
  EXPECT_THAT(CommonChunksOf(u"link"),
              ElementsAre(plain, times, Chunk{6, posix(28, 5, 0120777) + Pack(u'\2', u't', u'o', u'\0')}));
  // Null stands for the directory itself. Neither directory gets a chunk of times. The cast gives
  // both items of the list one type.
  for (const char16_t* name : {u"dir", static_cast<const char16_t*>(nullptr)}) {
    EXPECT_THAT(CommonChunksOf(name), ElementsAre(Chunk{1, Pack(0x10)}, Chunk{6, posix(20, 128, 040750)}));
  }
}

TEST_F(MetadataBackup, WritesOneRecordForEachExtendedAttribute) {
  Make("touch file; ln -s file link");
  if (!SetAttribute("file", "user.a", "one")) GTEST_SKIP() << "no extended attributes here";
  SetAttribute("file", "user.b", "");
  SetAttribute(".", "user.own", "dir");
  // The two options together leave out content and the common chunks, so the attributes come
  // first; `at` throws if there is no chunk at all.
  const auto attributes_of = [&](const char16_t* name) { return ChunksOf(name, 0x4 | 0x8).at(0).payload; };

  MemoryChunkStream stream;
  EXPECT_FALSE(Backup(u"file", stream, 0x4 | 0x8));
  // A record is a 2-byte name length, an 8-byte value length, the name with its null, and the
  // value: 2 + 8 + 7 + 3 = 20 for user.a and 2 + 8 + 7 + 0 = 17 for user.b.
  EXPECT_THAT(stream.record_sizes, testing::IsSupersetOf({20, 17}));
  EXPECT_THAT(attributes_of(u"file"), testing::HasSubstr(Pack(u'\7', 3L) + "user.a\0one"s));
  EXPECT_THAT(attributes_of(nullptr), testing::HasSubstr("user.own\0dir"s));
  EXPECT_THAT(attributes_of(u"link"), testing::Not(testing::HasSubstr("user.")));

  // A file system that cannot list attributes counts as having none, while a listed attribute that
  // cannot be read fails the backup.
  WithFailingCall(SYS_llistxattr, EOPNOTSUPP, [&] { EXPECT_EQ(attributes_of(u"file"), ""); });
  WithFailingCall(SYS_lgetxattr, EIO, [&] { EXPECT_EQ(Site(Backup(u"file", stream)), "0x40001 GetXattr:155"); });
}

TEST_F(MetadataBackup, WritesInodeFlagsWhereItCan) {
  if (Shell("cd " + Quoted(scratch_.Path()) + " && touch file && chattr +d . file").status != 0) {
    GTEST_SKIP() << "no inode flags here";
  }
  constexpr char kNoDump = 0x40;
  for (const char16_t* name : {u"file", static_cast<const char16_t*>(nullptr)}) {
    // The flags chunk has to come last, because the test looks no further than back().
    const Chunk last = ChunksOf(name).back();
    EXPECT_EQ(last.kind, 8);
    EXPECT_TRUE(last.payload.size() == 4 && (last.payload[0] & kNoDump));
  }
  // Where the ioctl is not supported the flags are left out without an error, and the attributes
  // become the last chunk.
  WithFailingCall(SYS_ioctl, ENOTTY, [&] { EXPECT_EQ(ChunksOf(u"file").back().kind, 7); });
}

TEST_F(MetadataBackup, EveryFailureOfTheStreamIsReportedUnlessOnlyInodeFlagsAreLost) {
  Make("printf text >file");
  SetAttribute("file", "user.a", "one");
  std::vector<Chunk> needed = ChunksOf(u"file");
  std::erase_if(needed, [](const Chunk& chunk) { return chunk.kind == 8; });
  // Each round lets the stream fail at one later call. The loop ends with the first round in which
  // the backup makes too few calls to reach the fault.
  for (std::uint64_t call = 0;; ++call) {
    MemoryChunkStream stream;
    stream.faults.first = call;
    const Common::Error error = Backup(u"file", stream);
    if (!stream.faults.Struck()) break;
    if (error) {
      EXPECT_THAT(Codes(error), testing::AnyOf(ElementsAre(0x40019, 0x4000B), ElementsAre(0x4000B))) << call;
    } else {
      // Without an error, the chunks in `needed` must all be there; that list lacks kind 8, the
      // one loss that is allowed.
      EXPECT_THAT(stream.chunks, testing::IsSupersetOf(needed)) << call;
    }
  }
}

TEST_F(MetadataBackup, OnlyFailuresAfterOpeningAreWrappedAndNameTheEntry) {
  Make("touch file");
  MemoryChunkStream stream;
  // A failure to open comes back with its own code, without the 0x40019 around it that the
  // canceled backup below shows.
  WithFailingCall(SYS_openat, EACCES, [&] { EXPECT_EQ(Backup(u"file", stream).Code(), 0x40014u); });

  callback_.emplace().cancellation.first = 0;
  const Common::Error error = Backup(u"file", stream);
  EXPECT_EQ(Site(error), "0x40019 CommonBackupFile:103");
  EXPECT_THAT(Codes(error), ElementsAre(0x40019, 0x4000F));
  EXPECT_EQ(String(error.Head()->WideParam("path")), dir_.GetFullPath());
  EXPECT_EQ(String(error.Head()->WideParam("name")), u"file");
}

}  // namespace
}  // namespace Testing
