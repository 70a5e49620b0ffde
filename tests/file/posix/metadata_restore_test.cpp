/*
 * Restores entries from chunks and checks what is then on disk. Round trips back up "original" and
 * restore it as "copy"; other tests build chunks by hand to get damaged, unusual or hostile input.
 * RestoreCopy gives "success" or the site of the reason inside the wrapping error. Many tests fail
 * a chosen system call, stream call or callback answer, and then check that no partial file is
 * left, that nothing is written through a link, and that content is not exposed while it is being
 * filled in.
 */
#include <sys/sysmacros.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <tuple>

#include "file/posix/metadata_fixture.h"
#include "support/assertions.h"
#include "support/failing_call.h"

namespace Testing {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// The size covers the five 4-byte fields and the details, so 4 bytes of details give 24. The
// entry's type travels in `type`; the default mode holds permission bits only.
Chunk PosixChunk(int type, const std::string& details = "", int mode = 0600) {
  return {6, Pack(static_cast<int>(20 + details.size()), type, geteuid(), getegid(), mode) + details};
}

// The name length takes 2 bytes and counts the null, the value length takes 8. "user.a" with "x"
// gives 7 and 1, and a record of 2 + 8 + 7 + 1 = 18 bytes.
std::string AttributeRecord(const std::string& name, const std::string& value) {
  return Pack(static_cast<std::uint16_t>(name.size() + 1), value.size()) + name + '\0' + value;
}

// Gives out the chunks of a `MemoryChunkStream`, and calls `watch` before each read of content.
class WatchedStream final : public backup_chunk_stream {
 public:
  WatchedStream(std::vector<Chunk> chunks, std::function<void()> watch)
      : inner_(std::move(chunks)), watch_(std::move(watch)) {}

  backup_chunk_writer* CreateChunkWriter(int) override { return nullptr; }
  i_file* NextChunk(unsigned char* kind) override {
    i_file* const chunk = inner_.NextChunk(kind);
    // Content chunks alone are wrapped, and the wrapper takes ownership of the inner chunk; other
    // kinds, and the null at the end, pass through unchanged.
    return chunk && *kind == 4 ? new Content(Own(chunk), watch_) : chunk;
  }

 private:
  class Content final : public i_file {
   public:
    Content(std::unique_ptr<i_file> inner, const std::function<void()>& watch)
        : inner_(std::move(inner)), watch_(watch) {}

    void Read(void* buffer, std::uint64_t size, std::uint64_t* got) override {
      // Called before the inner read, so `watch` sees the disk as the earlier reads have left it.
      watch_();
      inner_->Read(buffer, size, got);
      // Moves the inner chunk's error to the object the restore holds; otherwise a failed read
      // would look like a short one.
      SetLastError(inner_->TakeLastError());
    }

   private:
    const std::unique_ptr<i_file> inner_;
    // Refers to the stream's own function, so the stream has to outlive the chunks it gives out.
    const std::function<void()>& watch_;
  };

  MemoryChunkStream inner_;
  const std::function<void()> watch_;
};

// Sets the umask for as long as it lives.
class Umask {
 public:
  // umask sets the new mask and returns the old one. The mask belongs to the whole process, so the
  // destructor has to put it back for later tests.
  explicit Umask(mode_t mask) : old_(umask(mask)) {}
  ~Umask() { umask(old_); }

 private:
  const mode_t old_;
};

class MetadataRestore : public Metadata {
 protected:
  // Backs "original" up and restores it as "copy".
  void ExpectRoundTrip() {
    ASSERT_EQ(RestoreCopy(ChunksOf(u"original")), "success");
    const struct stat original = StatusOf("original");
    // Both states are taken before the contents are read below, as reading can move the access
    // time.
    const struct stat copy = StatusOf("copy");
    const auto essentials = [](const struct stat& status) {
      return std::tuple(status.st_mode, status.st_uid, status.st_gid, status.st_rdev, status.st_size);
    };
    EXPECT_EQ(essentials(copy), essentials(original));
    if (S_ISLNK(original.st_mode)) {
      EXPECT_EQ(read_symlink(scratch_ / "copy"), read_symlink(scratch_ / "original"));
    } else if (!S_ISDIR(original.st_mode)) {
      // Both times of the copy are compared with the modification time of "original", so a restore
      // sets the two from that one value. Links and directories are not held to this.
      for (const timespec& time : {copy.st_mtim, copy.st_atim}) {
        EXPECT_EQ(std::tie(time.tv_sec, time.tv_nsec), std::tie(original.st_mtim.tv_sec, original.st_mtim.tv_nsec));
      }
    }
    // Only regular files are read; opening a fifo here would block.
    if (S_ISREG(original.st_mode)) {
      EXPECT_EQ(ReadDiskFile(scratch_ / "copy"), ReadDiskFile(scratch_ / "original"));
    }
  }

  // In octal, as `chmod` takes it.
  std::string PermissionsOf(const std::string& name) const {
    std::array<char, 8> text{};
    // The mask 07777 drops the type bits but keeps set-user-ID, set-group-ID and sticky: 0104755
    // becomes "4755" and 0100600 becomes "0600".
    std::snprintf(text.data(), text.size(), "%04o", StatusOf(name).st_mode & 07777);
    return text.data();
  }

  void MakeNode(mode_t format, dev_t device = 0) {
    ASSERT_EQ(mknod((scratch_ / "original").c_str(), format, device), 0);
  }

  void Clear() { Make("rm -rf original copy"); }
};

TEST_F(MetadataRestore, EachTypeComesBack) {
  // Only root can give files away, so other users restore their own ID.
  const std::string owner = geteuid() == 0 ? "1234:5678" : std::to_string(geteuid());
  // Each string is a command that " original" completes; the empty one stands for a socket, which
  // MakeNode creates. The link target holds the byte 0xFF, which is not valid UTF-8 and still has
  // to survive both conversions.
  for (const std::string make : {"seq 20000 >", "touch", "mkdir", "mkfifo", "ln -s \"$(printf 'n\\377ne')\"", ""}) {
    SCOPED_TRACE(make);
    make.empty() ? MakeNode(S_IFSOCK) : Make(make + " original");
    // chown comes before chmod because a change of owner can clear the set-ID bits of 6751. Links
    // skip chmod, which would follow them. The time lies before 1970: -1234.567 s is stored as
    // -1235 s plus 433,000,000 ns, which catches rounding toward zero.
    Make("chown -h " + owner + " original; [ -L original ] || chmod 6751 original; touch -hd @-1234.567 original");
    ExpectRoundTrip();
    Clear();
  }
}

TEST_F(MetadataRestore, DevicesComeBack) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root";
  for (const mode_t format : std::initializer_list<mode_t>{S_IFCHR, S_IFBLK}) {
    // Both numbers need more than 8 bits, and the minor one more than 16, so a device number that
    // is cut short would not compare equal.
    MakeNode(format, makedev(4000, 70000));
    Make("chown 1:2 original; chmod 666 original; touch -d @5 original");
    ExpectRoundTrip();
    Clear();
  }
}

TEST_F(MetadataRestore, AFileGetsItsExtendedAttributesAndAclBack) {
  Make("printf text >original; touch -d @5 original");
  constexpr std::uint16_t kOwner = 1, kUser = 2, kGroup = 4, kMask = 0x10, kOthers = 0x20, kRead = 4, kReadWrite = 6;
  // A 4-byte version is followed by entries of a 2-byte tag, 2-byte permissions and a 4-byte ID,
  // with -1 where a tag has no ID. The mask shows up as the group bits of st_mode, so the round
  // trip covers it as well.
  const std::string acl = Pack(2, kOwner, kReadWrite, -1, kUser, kReadWrite, 1234, kGroup, kRead, -1, kMask, kReadWrite,
                               -1, kOthers, kRead, -1);
  const std::pair<const char*, std::string> attributes[] = {
      {"user.a", "o\0ne"s}, {"user.b", ""}, {"system.posix_acl_access", acl}};
  for (const auto& [name, value] : attributes) {
    // Support depends on the file system, so a refusal skips the test and does not fail it.
    if (!SetAttribute("original", name, value)) GTEST_SKIP() << name << " cannot be set here";
  }
  ExpectRoundTrip();
  for (const auto& [name, value] : attributes) EXPECT_EQ(AttributeOf("copy", name), value) << name;
}

TEST_F(MetadataRestore, CapabilitiesOutlastTheChangeOfOwner) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root";
  const std::string net_raw = Pack(0x2000001, 1 << 13, 0, 0, 0);
  Make("printf text >original; chown 1:2 original; touch -d @5 original");
  // Linux drops a file's capabilities when its owner changes. They are therefore set after chown
  // here, and the restore has to write them after it has set the owner, or the last check finds
  // "missing".
  ASSERT_TRUE(SetAttribute("original", "security.capability", net_raw));
  ExpectRoundTrip();
  EXPECT_EQ(AttributeOf("copy", "security.capability"), net_raw);
}

TEST_F(MetadataRestore, OnlySomeAttributesMayGoUnsupported) {
  WithFailingCall(SYS_fsetxattr, EOPNOTSUPP, [&] {
    // These two may be lost where attributes are not supported. Any other name tried below stops
    // the restore with 0x4000E and removes the copy.
    const Chunk dispensable{7, AttributeRecord("security.selinux", "x") + AttributeRecord("trusted.pfcache", "x")};
    EXPECT_EQ(RestoreCopy({PosixChunk(0), dispensable}), "success");
    for (const char* name : {"user.a", "security.capability"}) {
      EXPECT_EQ(RestoreCopy({PosixChunk(0), {7, AttributeRecord(name, "x")}}), "0x4000E SetXattr:172");
      EXPECT_FALSE(CopyExists());
    }
  });
}

TEST_F(MetadataRestore, ASparseWindowsStreamLeavesHoles) {
  // The first block puts "mid" at 1 MiB. The second is empty and lies at 2 MiB, so it adds no data
  // and only sets the length of the file.
  ASSERT_EQ(RestoreCopy({{2, SparseBlock(1 << 20, "mid") + SparseBlock(2 << 20, "")}}), "success");
  EXPECT_TRUE(ReadDiskFile(scratch_ / "copy") == std::string(2 << 20, '\0').replace(1 << 20, 3, "mid"));
  // Less than 512 KiB may be allocated for a file of 2 MiB, so the gaps must be holes and not
  // written zeros.
  EXPECT_LT(StatusOf("copy").st_blocks * 512, 1 << 19);
}

TEST_F(MetadataRestore, TakesChunksThatOtherWritersMake) {
  // No chunks at all make an empty regular file. Several content chunks are joined, "one" and
  // "two" to 6 bytes, and unknown kinds between them are passed over. Content for a directory is
  // ignored, and a second chunk for the same fifo does no harm.
  const std::pair<std::vector<Chunk>, std::string> cases[] = {
      {{}, "regular empty file 0"},
      {{{4, "one"}, {3, ""}, {8, "?"}, {10, Pack(1)}, {99, "?"}, {4, "two"}}, "regular file 6"},
      {{PosixChunk(6, "more")}, "regular empty file 0"},
      {{{1, Pack(0x10)}, {4, "text"}, {7, "?"}}, "directory"},
      {{PosixChunk(3, "more"), PosixChunk(3), {2, "?"}}, "fifo"},
  };
  for (const auto& [chunks, expected] : cases) {
    EXPECT_EQ(RestoreCopy(chunks), "success") << expected;
    EXPECT_THAT(Shell("stat -c '%F %s' " + Quoted(scratch_ / "copy")).output, testing::StartsWith(expected));
    Clear();
  }

  EXPECT_EQ(RestoreCopy({{5, Pack(0L, 7000L)}}), "success");
  EXPECT_EQ(StatusOf("copy").st_mtime, 7);
  // Option 0x2 keeps the recorded 9 s from being applied, so the copy has a current time, far
  // above 9.
  EXPECT_EQ(RestoreCopy({{5, Pack(9000L, 0L)}}, 0x2), "success");
  EXPECT_GT(StatusOf("copy").st_mtime, 9);

  // An unknown type still restores, but it raises an assertion, so the log has to be in place
  // before the call.
  const AssertionLog log;
  EXPECT_EQ(RestoreCopy({PosixChunk(77)}), "success");
  EXPECT_THAT(log.Reports(), ElementsAre(testing::HasSubstr("What type is it?")));
}

TEST_F(MetadataRestore, DamagedChunksLeaveNothing) {
  const std::string kCutOff = "0x40002 Read:27";
  // Each case breaks one rule. A chunk that changes the type after the entry was made gives
  // MayCreate. A size of 19 is below the 20 bytes of fixed fields. "seven b" is 7 bytes, too short
  // for the 10 bytes that start an attribute record. Lengths of -1 and 1 << 60 promise far more
  // than follows, and must end as a cut-off read.
  const std::pair<std::vector<Chunk>, std::string> cases[] = {
      {{{3, ""}}, "0x4000E ProcessChunk:1249"},
      {{{4, "text"}, {1, "cut"}}, kCutOff},
      {{{4, "text"}, {1, Pack(0x10)}}, "0x4000D MayCreate:1093"},
      {{PosixChunk(3), PosixChunk(0)}, "0x4000D MayCreate:1093"},
      {{{4, "text"}, {6, Pack(19, 0, 0, 0, 0600)}}, "0x4000D ProcessChunk:1301"},
      {{PosixChunk(1)}, "0x4000D ProcessChunk:1301"},
      {{PosixChunk(2, "seven b")}, "0x4000D ProcessChunk:1301"},
      {{PosixChunk(5)}, "0x4000D ProcessChunk:1318"},
      {{PosixChunk(5, Pack(u'\1', u'x', '\0'))}, "0x4000D ProcessChunk:1318"},
      {{{6, Pack(-1, 0, 0, 0, 0) + "far less"}}, kCutOff},
      {{{4, "text"}, {7, "seven b"}}, "0x40002 ProcessChunk:474"},
      {{{4, "text"}, {7, Pack(u'\2', 1L << 60) + "a\0far less"s}}, kCutOff},
  };
  for (const auto& [chunks, expected] : cases) {
    EXPECT_EQ(RestoreCopy(chunks), expected);
    // No copy may be left, which also lets the next case start clean.
    EXPECT_FALSE(CopyExists()) << expected;
  }

  // A directory is the exception: it stays even though a later chunk is damaged.
  EXPECT_EQ(RestoreCopy({PosixChunk(128), {5, "cut"}}), kCutOff);
  EXPECT_TRUE(is_directory(scratch_ / "copy"));
}

TEST_F(MetadataRestore, ARestoreThatIsCutOffOrCanceledAnywhereLeavesNothing) {
  Make("seq 5000 >file; ln -s file link");
  SetAttribute("file", "user.a", "one");
  for (const std::vector<Chunk>& chunks : {ChunksOf(u"file"), ChunksOf(u"link")}) {
    for (const bool cancel : {false, true}) {
      // Each round cuts off or cancels at one later call. A struck round leaves no copy, so the
      // next one starts clean; the first round that is not struck completes the restore and ends
      // the loop.
      for (std::uint64_t call = 0;; ++call) {
        MemoryChunkStream stream(chunks);
        // A new callback for each round, so no earlier cancellation carries over. When the stream
        // is the one to fail, the callback is there but cancels nothing.
        RecordingCallback& callback = callback_.emplace();
        FaultPlan& plan = cancel ? callback.cancellation : stream.faults;
        plan.first = call;
        const Common::Error error = Restore(u"copy", stream);
        EXPECT_EQ(error.Code(), plan.Struck() ? 0x4001Au : 0) << call;
        EXPECT_EQ(CopyExists(), !plan.Struck()) << call;
        if (!plan.Struck()) break;
      }
      Clear();
    }
  }

  callback_.reset();
  // The flush fails when the content has already been written, and even then the file must go.
  WithFailingCall(SYS_fsync, EIO, [&] { EXPECT_EQ(RestoreCopy({{4, "text"}}), "0x40003 Flush:380"); });
  EXPECT_FALSE(CopyExists());
}

TEST_F(MetadataRestore, AnEntryInTheWayStaysAsItIsUnlessItCanBeUsed) {
  Make("printf kept >copy; chmod 640 copy");
  // Neither a fifo nor a directory can take the place of a regular file, so the restore fails and
  // the file keeps its type and its mode 640.
  for (const int type : {3, 128}) {
    EXPECT_THAT(RestoreCopy({PosixChunk(type)}), testing::StartsWith("0x40013"));
    EXPECT_EQ(StatusOf("copy").st_mode, 0100640u);
  }
  Make("rm copy; mkdir copy");
  // A directory that is already there is used and takes the recorded mode 0710.
  EXPECT_EQ(RestoreCopy({PosixChunk(128, "", 0710)}), "success");
  EXPECT_EQ(StatusOf("copy").st_mode, 040710u);
}

TEST_F(MetadataRestore, AFileIsOwnerOnlyUntilItIsComplete) {
  // Without a recorded mode, a new file ends with 0666 & ~027 = 0640. The recorded 0644 is applied
  // as it is and the mask does not touch it.
  const Umask mask(027);
  // Long enough to need several reads, so that the watch sees the file partly filled.
  const std::string content(40000, 'x');
  struct Case {
    std::string before;  // Makes what is there before the restore.
    bool records_mode;
    std::string while_filled;
    std::string after;
  };
  // A file that exists is narrowed to 0600 while it is filled and gets its old mode back at the
  // end, set-user-ID included, unless the chunks record another. One that was 0400 is not widened
  // to 0600 in between.
  const Case cases[] = {
      {"", true, "0600", "0644"},
      {"", false, "0600", "0640"},
      {"printf old >copy; chmod 666 copy", true, "0600", "0644"},
      {"printf old >copy; chmod 664 copy", false, "0600", "0664"},
      {"printf old >copy; chmod 4755 copy", false, "0600", "4755"},
      {"printf old >copy; chmod 400 copy", false, "0400", "0400"},
  };
  for (const auto& [before, records_mode, while_filled, after] : cases) {
    SCOPED_TRACE(before + (records_mode ? ", recorded" : ", unrecorded"));
    if (!before.empty()) Make(before);
    std::vector<std::pair<std::string, off_t>> seen;
    const auto watch = [&] { seen.emplace_back(PermissionsOf("copy"), StatusOf("copy").st_size); };
    std::vector<Chunk> chunks{{4, content}};
    // Placed after the content, so the restore learns the mode only when the file has already been
    // filled.
    if (records_mode) chunks.push_back(PosixChunk(0, "", 0644));
    WatchedStream stream(chunks, watch);

    ASSERT_EQ(RestoreFailure(Restore(u"copy", stream)), "success");
    ASSERT_GT(seen.size(), 2u);
    EXPECT_GT(seen.back().second, 0) << "the content was not watched as it came";
    for (const auto& [mode, size] : seen) EXPECT_EQ(mode, while_filled) << "at " << size;
    EXPECT_EQ(PermissionsOf("copy"), after);
    EXPECT_EQ(ReadDiskFile(scratch_ / "copy"), content);
    Clear();
  }
}

TEST_F(MetadataRestore, AFileThatCannotBeGivenItsModeStaysOwnerOnly) {
  struct Case {
    std::string failing;
    std::uint32_t call;
    std::string before;
    bool records_mode;
  };
  // Whether the owner or the mode is refused, the wider mode must not be applied: not the recorded
  // 0644, and not the 0666 the file had before.
  const Case cases[] = {
      {"lchown", SYS_lchown, "touch copy; chmod 666 copy", true},
      {"chmod", SYS_chmod, "", true},
      {"chmod", SYS_chmod, "", false},
      {"chmod", SYS_chmod, "touch copy; chmod 666 copy", false},
  };
  RecordingCallback& callback = callback_.emplace();
  // With GoOn the restore carries on after the refusal and reports success, so the file remains
  // for its mode to be checked.
  callback.reply = backup_callback::answer::GoOn;
  for (const auto& [failing, call, before, records_mode] : cases) {
    SCOPED_TRACE(failing + ", " + before + (records_mode ? ", recorded" : ", unrecorded"));
    if (!before.empty()) Make(before);
    std::vector<Chunk> chunks{{4, "text"}};
    if (records_mode) chunks.push_back(PosixChunk(0, "", 0644));
    // Cleared for each case, so that the code found afterwards belongs to this restore.
    callback.question = {};
    WithFailingCall(call, EPERM, [&] { EXPECT_EQ(RestoreCopy(chunks), "success"); });
    EXPECT_EQ(callback.question.Code(), 0x40023u);
    EXPECT_EQ(PermissionsOf("copy"), "0600");
    Clear();
  }

  // With Stop the same refusal ends the restore, and the copy is removed.
  callback.reply = backup_callback::answer::Stop;
  WithFailingCall(SYS_chmod, EPERM, [&] { EXPECT_EQ(RestoreCopy({{4, "text"}}), "0x40014 SetUnixPermissions:1348"); });
  EXPECT_FALSE(CopyExists());
}

TEST_F(MetadataRestore, AFileThatCannotBeMadeOwnerOnlyIsNotFilled) {
  bool read = false;
  const auto watch = [&] { read = true; };
  // A new file is restored even though fchmod fails. One that exists with mode 644 has to be
  // narrowed first; when that fails, the restore ends before it reads any content, as `read`
  // shows.
  WithFailingCall(SYS_fchmod, EPERM, [&] {
    WatchedStream fresh({{4, "text"}}, watch);
    EXPECT_EQ(RestoreFailure(Restore(u"copy", fresh)), "success");
    EXPECT_TRUE(read);

    Make("printf old >copy; chmod 644 copy");
    // The first restore set it, and the check below needs to see this one alone.
    read = false;
    WatchedStream existing({{4, "text"}}, watch);
    EXPECT_EQ(RestoreFailure(Restore(u"copy", existing)), "0x40014 Seclude:592");
    EXPECT_FALSE(read);
  });
}

TEST_F(MetadataRestore, ADirectoryIsNotRestoredOntoALink) {
  // PosixChunk records the IDs of the process. As root the entries get other IDs, so a change of
  // owner through the link would show.
  const std::string owner = geteuid() == 0 ? "1234:5678" : std::to_string(geteuid());
  Make("printf kept >file; chmod 640 file; mkdir folder; chmod 750 folder; chown " + owner + " file folder");
  const auto essentials = [&](const std::string& name) {
    const struct stat status = StatusOf(name);
    return std::tuple(status.st_mode, status.st_uid, status.st_gid);
  };
  const auto file = essentials("file");
  const auto folder = essentials("folder");
  // The link points to a file, to a directory and to nothing. Even the link to a directory must be
  // refused, or the mode 0700 would land on its target.
  for (const std::string target : {"file", "folder", "missing"}) {
    SCOPED_TRACE(target);
    Make("ln -s " + target + " copy; chown -h " + owner + " copy");
    const auto link = essentials("copy");
    EXPECT_EQ(RestoreCopy({PosixChunk(128, "", 0700)}), "0x40013 CreateDir:944");
    EXPECT_EQ(essentials("copy"), link);
    EXPECT_EQ(read_symlink(scratch_ / "copy"), target);
    Make("rm copy");
  }
  EXPECT_EQ(essentials("file"), file);
  EXPECT_EQ(essentials("folder"), folder);
  // Creating through the dangling link would have made this entry.
  EXPECT_FALSE(exists(symlink_status(scratch_ / "missing")));
}

TEST_F(MetadataRestore, AFileReplacesALinkAndLeavesItsTargetAlone) {
  Make("printf kept >other; ln -s other copy");
  // The link has to be removed before the file is created. If that fails, the restore gives up and
  // does not write through the link, which is still there for the next call.
  WithFailingCall(SYS_unlink, EPERM, [&] { EXPECT_EQ(RestoreCopy({{4, "text"}}), "0x40014 Remove:908"); });
  EXPECT_EQ(RestoreCopy({{4, "text"}, PosixChunk(0)}), "success");
  EXPECT_EQ(StatusOf("copy").st_mode, 0100600u);
  EXPECT_EQ(ReadDiskFile(scratch_ / "other"), "kept");
}

TEST_F(MetadataRestore, TheCallbackDecidesAboutAnOwnerThatIsRefused) {
  WithFailingCall(SYS_lchown, EPERM, [&] {
    // With no callback to ask, a refused owner is passed over and the restore succeeds. The
    // callback is therefore put in place only after this check.
    EXPECT_EQ(RestoreCopy({PosixChunk(0)}), "success");

    using enum backup_callback::answer;
    const AssertionLog log;
    RecordingCallback& callback = callback_.emplace();
    // Only GoOn keeps the file. Stop and Retry both end with the refused chown as the reason, and
    // the copy is removed.
    for (const backup_callback::answer reply : {Stop, Retry, GoOn}) {
      callback.reply = reply;
      EXPECT_EQ(RestoreCopy({PosixChunk(0)}), reply == GoOn ? "success" : "0x40014 SetUnixOwner:1324");
      EXPECT_EQ(CopyExists(), reply == GoOn);
    }
    // The question wraps the error of the refused call, which in turn wraps the record of the
    // errno.
    EXPECT_THAT(Codes(callback.question), ElementsAre(0x40023, 0x40014, 0xFFF1));
    EXPECT_EQ(callback.asked_path, dir_.GetFullPath() + String(u"copy"));
    EXPECT_EQ(log.Reports().size(), 1u);
  });
}

}  // namespace
}  // namespace Testing
