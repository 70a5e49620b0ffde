#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>

#include <csignal>
#include <fstream>
#include <set>
#include <thread>

#include "base/bytes.h"
#include "base/unique_fd.h"
#include "file/posix/current_dir.h"
#include "registry/elements.h"
#include "registry/file_accessor.h"
#include "registry/fixture.h"
#include "support/assertions.h"
#include "support/files.h"
#include "xml/xml.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr uid_t kOtherUser = 4321;
constexpr gid_t kOtherGroup = 8765;

// Runs `action` in a child, whose status is 0 unless it failed the test.
template <typename Action>
pid_t Fork(Action action) {
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot fork");
  if (child > 0) return child;
  EXPECT_NO_THROW(action());
  _exit(testing::Test::HasFailure());
}

int Wait(pid_t child) {
  int status = -1;
  waitpid(child, &status, 0);
  return status;
}

struct stat StatusOf(const std::filesystem::path& path) {
  struct stat status {};
  stat(path.c_str(), &status);
  return status;
}

class WriteBack : public RegistryTest {
 protected:
  void ExpectRefused(const char* assertion) const {
    const std::string before = ReadDiskFile(app_file_);
    const AssertionLog log;
    Set(*App(), u"new", String(u"2"));
    EXPECT_THAT(log.Reports(), ElementsAre(HasSubstr(assertion)));
    EXPECT_EQ(ReadDiskFile(app_file_), before);
  }

  // Runs `meanwhile` in the middle of a write-back, under its locks.
  template <typename Action>
  void Update(Action meanwhile) const {
    const std::unique_ptr<rio_dir> folder(OpenCurrentDir()->OpenDir(folders_.machine.c_str()));
    Common::Registry::FileAccessor(*folder, u"App.config").Update([&](const XmlTag*) {
      meanwhile();
      return Common::Registry::NewDocument(u"App");
    });
  }
};

TEST_F(WriteBack, LeavesAFileThatDoesNotParse) {
  WriteApp("<key name='unclosed'>");
  ExpectRefused("Cannot parse the key file");
}

TEST_F(WriteBack, LeavesTheFileWhenTheNewOneCannotBeWritten) {
  WriteApp(ValueXml("old", "1"));
  std::filesystem::create_directory(temp_file_);
  ExpectRefused("tmpFile.get()");
  std::filesystem::remove(temp_file_);

  const auto write_to_full_disk = [&] {
    const rlimit limit{10, 10};
    setrlimit(RLIMIT_FSIZE, &limit);
    ExpectRefused("tmpFile->Bad()");
  };
  EXPECT_EQ(Wait(Fork(write_to_full_disk)), 0);
  EXPECT_THAT(Names(Folder()->GetKeyIterator()), testing::UnorderedElementsAre("App", "App.config.tmp"));
}

TEST_F(WriteBack, ReportsWhatCannotBeOpenedOrRenamed) {
  const AssertionLog log;
  std::filesystem::create_directories(machine_);
  Update([&] { std::filesystem::create_directory(app_file_); });
  Update([] { FAIL(); });
  std::filesystem::remove_all(machine_);
  Update([] { FAIL(); });
  EXPECT_THAT(log.Reports(), ElementsAre(HasSubstr("Cannot rename"), HasSubstr("Cannot open or lock the key file"),
                                         HasSubstr("Cannot lock the folder")));
}

TEST_F(WriteBack, LeavesAFileThatTheUserMayNotWriteOrCouldNotGiveBack) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root";
  WriteApp(ValueXml("old", "1"));
  for (const auto& folder : {temp_.Path(), machine_.parent_path(), machine_}) chmod(folder.c_str(), 0777);
  for (const auto& row : {std::pair(0644u, "Cannot open or lock"), std::pair(0666u, "tmpFile.get()")}) {
    chmod(app_file_.c_str(), row.first);
    const auto write_as_other_user = [&] {
      ASSERT_EQ(setuid(kOtherUser), 0);
      ExpectRefused(row.second);
    };
    EXPECT_EQ(Wait(Fork(write_as_other_user)), 0);
  }
}

TEST_F(WriteBack, KeepsTheOwner) {
  WriteApp("");
  if (chown(app_file_.c_str(), kOtherUser, kOtherGroup) != 0) GTEST_SKIP() << "needs root";
  Set(*App(), u"new", String());
  EXPECT_EQ(StatusOf(app_file_).st_uid, kOtherUser);
  EXPECT_EQ(StatusOf(app_file_).st_gid, kOtherGroup);
}

TEST_F(WriteBack, KeepsTheAccessListAndInheritsNone) {
  // Version 2, then tag, permissions and id: the owner, one more user, not the group, the mask, nobody else.
  std::string acl;
  for (const std::uint32_t word : {2u, 0x60001u, ~0u, 0x40002u, kOtherUser, 0x4u, ~0u, 0x40010u, ~0u, 0x20u, ~0u}) {
    Common::AppendNumber(acl, word);
  }
  const auto acl_after_write_back = [&] {
    Set(*App(), u"a", String());
    std::string found(acl.size(), '\0');
    return getxattr(app_file_.c_str(), "system.posix_acl_access", found.data(), found.size()) < 0 ? "" : found;
  };
  WriteApp("");
  if (setxattr(machine_.c_str(), "system.posix_acl_default", acl.data(), acl.size(), 0) != 0) {
    GTEST_SKIP() << "needs a file system with ACLs";
  }
  EXPECT_EQ(acl_after_write_back(), "");

  ASSERT_EQ(removexattr(machine_.c_str(), "system.posix_acl_default"), 0);
  ASSERT_EQ(setxattr(app_file_.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0), 0);
  EXPECT_EQ(acl_after_write_back(), acl);
}

enum class Outcome { Killed, Finished, Untraceable };

// Runs `action` in a child, and kills that at its `stop`-th entry to or exit from a system call.
template <typename Action>
Outcome KillAtStop(int stop, Action action) {
  const pid_t child = Fork([&] {
    if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0 && raise(SIGSTOP) == 0) action();
  });
  if (!WIFSTOPPED(Wait(child))) return Outcome::Untraceable;
  for (int i = 0; i < stop; ++i) {
    ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
    if (!WIFSTOPPED(Wait(child))) return Outcome::Finished;
  }
  kill(child, SIGKILL);
  Wait(child);
  return Outcome::Killed;
}

TEST_F(WriteBack, AWriterKilledAtAnyMomentLeavesTheOldDocumentOrTheNewAndNothingMoreReadable) {
  constexpr mode_t kMode = 0620;
  const auto write = [&] { Set(*App(), u"new", String(u"2")); };
  for (const bool existed : {true, false}) {
    const auto reset = [&] {
      std::filesystem::remove_all(machine_);
      WriteApp(ValueXml("old", "1"));
      existed ? chmod(app_file_.c_str(), kMode) : unlink(app_file_.c_str());
    };
    const auto content = [&] { return std::filesystem::exists(app_file_) ? ReadDiskFile(app_file_) : "no file"; };
    reset();
    const std::string before = content();
    write();
    const std::string after = content();

    std::set<std::string> seen;
    Outcome outcome = Outcome::Killed;
    for (int stop = 0; outcome == Outcome::Killed; ++stop) {
      reset();
      outcome = KillAtStop(stop, write);
      if (outcome == Outcome::Untraceable) GTEST_SKIP() << "needs ptrace";
      seen.insert(content());
      if (existed) {
        EXPECT_EQ(StatusOf(app_file_).st_mode & ALLPERMS, kMode);
        EXPECT_EQ(StatusOf(temp_file_).st_mode & ALLPERMS & ~kMode, 0u);
      }
      write();
      EXPECT_EQ(content(), after) << "the next writer, after stop " << stop;
    }
    EXPECT_EQ(seen, (std::set{before, after}));
  }
}

// Tries the first byte of the file as another program would.
bool TryLock(const Common::UniqueFd& file, short type) {
  struct flock range {};
  range.l_type = type;
  range.l_len = 1;
  return fcntl(file.Get(), F_SETLK, &range) == 0;
}

void WaitForWaiterOn(const std::filesystem::path& path) {
  const std::string inode = ":" + std::to_string(StatusOf(path).st_ino) + " ";
  for (;; std::this_thread::yield()) {
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);) {
      if (line.find("->") != line.npos && line.find(inode) != line.npos) return;
    }
  }
}

TEST_F(WriteBack, AThreadThatWaitedOnAReplacedFileLocksTheNewOne) {
  WriteApp("");
  Common::UniqueFd old_file(open(app_file_.c_str(), O_RDWR));
  ASSERT_TRUE(TryLock(old_file, F_WRLCK));
  const std::jthread writer(
      [&] { Update([&] { EXPECT_FALSE(TryLock(Common::UniqueFd(open(app_file_.c_str(), O_RDONLY)), F_RDLCK)); }); });
  WaitForWaiterOn(app_file_);
  std::filesystem::remove(app_file_);
  WriteApp("");
  old_file.Reset();
}

TEST_F(WriteBack, EightProcessesOfFourThreadsLoseNoValueAndReadersSeeWholeDocuments) {
  constexpr std::size_t kProcesses = 8;
  constexpr std::size_t kThreads = 4;
  constexpr std::size_t kValues = 25;
  const auto add_values = [&](std::size_t first) {
    for (std::size_t i = first; i < first + kValues; ++i) Set(*App(), Common::Widen(std::to_string(i)), String());
  };
  std::vector<pid_t> running;
  for (std::size_t process = 0; process < kProcesses; ++process) {
    running.push_back(Fork([&] {
      std::vector<std::jthread> threads;
      for (std::size_t i = 0; i < kThreads; ++i) threads.emplace_back(add_values, (process * kThreads + i) * kValues);
    }));
  }

  const auto has_ended = [](pid_t child) {
    int status = 0;
    const bool ended = waitpid(child, &status, WNOHANG) == child;
    EXPECT_EQ(status, 0);
    return ended;
  };
  for (std::size_t count = 0; !running.empty(); std::erase_if(running, has_ended)) {
    if (!std::filesystem::exists(app_file_) || HasFailure()) continue;
    // Without any lock, as an operator would read it.
    std::unique_ptr<XmlTag> document;
    const bool whole = XmlLoad(document, *MemoryFileWith(ReadDiskFile(app_file_)));
    EXPECT_TRUE(whole && document->Children().size() >= count);
    if (whole) count = document->Children().size();
  }
  EXPECT_EQ(Names(App()->GetValueIterator()).size(), kProcesses * kThreads * kValues);
}

}  // namespace
}  // namespace Testing
