// The real module, loaded as the agent loads it. Runs under scripts/with-sample.

#include <dlfcn.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <latch>
#include <thread>

#include <gmock/gmock.h>

#include "base/scope_exit.h"
#include "support/errors.h"
#include "support/fake_agent.h"
#include "support/sandbox.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Throws when the variable is unset, so that a test stops before it touches a file at a wrong
// path.
fs::path Sample(const char* name) {
  const char* const sample = std::getenv("WEBCP_SAMPLE");
  if (!sample) throw std::runtime_error("run this program through scripts/with-sample");
  return fs::path(sample) / name;
}

class Module {
 public:
  // RTLD_NOW resolves the symbols at once, so a missing function fails here and not in the middle
  // of a test. A unique_ptr does not call its deleter for null, so a failed load throws without a
  // dlclose.
  explicit Module(const fs::path& path = WEBCP_MODULE) : handle_(dlopen(path.c_str(), RTLD_NOW), dlclose) {
    if (!handle_) throw std::runtime_error(dlerror());
  }

  FakeRegistrar Load() const {
    FakeRegistrar registrar;
    // Taking the type from the declaration keeps the cast in step with the signature of the entry
    // point.
    reinterpret_cast<decltype(&LoadAddons)>(dlsym(handle_.get(), "LoadAddons"))(&registrar);
    return registrar;
  }

 private:
  std::unique_ptr<void, int (*)(void*)> handle_;
};

std::vector<String> Names(const std::unique_ptr<i_dir>& archive) {
  std::vector<String> names;
  // The iterator reports its end through HasError, so the loop needs no other condition.
  for (std::unique_ptr<i_dir::iterator> entry(archive->GetIterator()); !entry->HasError(); entry->Next()) {
    names.emplace_back(entry->GetName());
  }
  return names;
}

// Backs up a guest whose freeze and thaw logs are missing, and returns the report.
std::string Report(AppAware::HostAddon& addon) {
  FakeClient client;
  addon.Initialize(&client, {});
  const auto guest = std::make_shared<FakeGuest>();
  guest->Put(u"events.log", R"({"events":[1]})");
  addon.Callback(guest);
  // With no report sent, at() throws and the test fails with a message instead of reading past the
  // end.
  return client.sent.at(0).Body();
}

// The tests change the archive of the sample on disk, so the fixture keeps its bytes and writes
// them back afterwards, even when an assertion has ended the test early.
class GuestData : public testing::Test {
 protected:
  ~GuestData() override { WriteDiskFile(archive_, original_); }

  const fs::path archive_ = Sample("guest-data-64.zip");
  // Read before the module is loaded and can change the file.
  const std::string original_ = ReadDiskFile(archive_);
  const Module module_;
  // Declared after module_, so the addons are destroyed before dlclose unmaps their code.
  FakeRegistrar addons_ = module_.Load();
  LogCapture log_;
};

TEST_F(GuestData, TheDebugEntryComesAndGoesWithItsVariable) {
  {
    const ScopedEnv debug("WEBCP_HPAGENT_DEBUG", "1");
    const std::unique_ptr<i_dir> archive = addons_.Plesk().OpenGuestData64();
    ASSERT_THAT(Names(archive), ElementsAre(u"freeze.sh", u"thaw.sh", u"debug.txt"));
    EXPECT_EQ(ReadToEnd(*std::unique_ptr<si_file>(archive->OpenI(u"debug.txt", false))), "debug");
    // An independent tool checks the archive, so an error shared by the module's reader and writer
    // would still show.
    EXPECT_EQ(Shell("unzip -tq " + Quoted(archive_)).status, 0);
    // The two sample archives start out with equal bytes, so the original of one also shows that
    // the other was left alone.
    EXPECT_EQ(ReadDiskFile(Sample("guest-data-32.zip")), original_);
    EXPECT_THAT(log_.lines, IsEmpty());

    // The entry is there already, and it stays as it is.
    const std::string with_entry = ReadDiskFile(archive_);
    // Adding the entry a second time fails and is logged, yet the archive is still handed out with
    // its three names.
    EXPECT_THAT(Names(addons_.CPanel().OpenGuestData64()), ElementsAre(u"freeze.sh", u"thaw.sh", u"debug.txt"));
    EXPECT_EQ(ReadDiskFile(archive_), with_entry);
    EXPECT_THAT(log_.lines,
                ElementsAre("4 103 [WebCP] RuvoWebCPHostAddOn::SetDebugPlaceholder failed to create debugPlaceholder"));
    log_.lines.clear();
  }
  // An empty value counts as switched off: the entry is removed and the file is again equal to the
  // original, byte for byte.
  const ScopedEnv debug("WEBCP_HPAGENT_DEBUG", "");
  EXPECT_THAT(Names(addons_.Plesk().OpenGuestData64()), ElementsAre(u"freeze.sh", u"thaw.sh"));
  EXPECT_EQ(ReadDiskFile(archive_), original_);
  // With nothing left to remove, a further call changes and logs nothing.
  EXPECT_THAT(Names(addons_.Plesk().OpenGuestData64()), ElementsAre(u"freeze.sh", u"thaw.sh"));
  EXPECT_EQ(ReadDiskFile(archive_), original_);
  EXPECT_THAT(log_.lines, IsEmpty());
}

TEST_F(GuestData, BothAddonsHoldTheArchiveAtOnce) {
  // Stays open while the other addon opens the same file.
  const std::unique_ptr<i_dir> first = addons_.CPanel().OpenGuestData64();
  EXPECT_EQ(Names(addons_.Plesk().OpenGuestData64()), Names(first));
  EXPECT_THAT(log_.lines, IsEmpty());
}

TEST_F(GuestData, AnEntryThatDoesNotFitIsLoggedAndTheArchiveHandedOutUnchanged) {
  const ScopedEnv debug("WEBCP_HPAGENT_DEBUG", "1");
  {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Captures a copy before the limit is lowered below; a capture by reference would put the
    // lowered limit back.
    const Common::ScopeExit restore([limit] { setrlimit(RLIMIT_FSIZE, &limit); });
    // Leaves room for 10 more bytes, too few for the new entry, so that writing fails part of the
    // way.
    limit.rlim_cur = original_.size() + 10;
    // By default this signal ends the process; when it is ignored, the write returns an error that
    // the module can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_THAT(Names(addons_.Plesk().OpenGuestData64()), ElementsAre(u"freeze.sh", u"thaw.sh"));
  }
  // What was already written of the entry must be gone again.
  EXPECT_EQ(ReadDiskFile(archive_), original_);
  EXPECT_THAT(log_.lines,
              ElementsAre("4 103 [WebCP] RuvoWebCPHostAddOn::SetDebugPlaceholder failed to create debugPlaceholder"));
}

TEST_F(GuestData, ADamagedOrMissingArchiveIsLoggedAndThrown) {
  // Runs once for each kind of damage. A file that is no archive and a missing file fail at
  // different places and log different lines.
  const auto open = [&] { addons_.Plesk().OpenGuestData64(); };
  WriteDiskFile(archive_, "no archive");
  EXPECT_EQ(Site(Thrown(open)), "0x15D0130 OpenZip:45");
  fs::remove(archive_);
  EXPECT_EQ(Site(Thrown(open)), "0x15D0130 OpenZip:42");
  EXPECT_THAT(log_.lines,
              ElementsAre("4 92 [WebCP] RuvoWebCPHostAddOn::SetDebugPlaceholder failed to open writeZipFile",
                          "4 86 [WebCP] RuvoWebCPHostAddOn::SetDebugPlaceholder failed to open zipFile"));
  EXPECT_THAT(Names(addons_.Plesk().OpenGuestData32()), testing::SizeIs(2));
}

// Listing the folder takes a descriptor itself, but it does so in both counts, and the difference
// cancels out.
std::ptrdiff_t OpenDescriptors() { return std::distance(fs::directory_iterator("/proc/self/fd"), {}); }

// In the sanitized build this also shows that no memory is lost.
TEST(Lifetime, AThousandRoundsOfLoadBackupAndUnloadLeaveNothingBehind) {
  const ScopedEnv language("LANG", "de_DE.UTF-8");
  const std::ptrdiff_t descriptors = OpenDescriptors();
  for (int round = 0; round < 1000; ++round) {
    // Even rounds add the debug entry and odd ones take it out, which gives 3 and 2 names. The
    // last round, 999, is odd and leaves the archive without the entry.
    const ScopedEnv debug("WEBCP_HPAGENT_DEBUG", round % 2 == 0 ? "1" : nullptr);
    {
      // The inner scope destroys the addons first and the module second, before the check below.
      const Module module;
      FakeRegistrar addons = module.Load();
      addons.addons.at(1)->AttachToHost({nullptr, 2});
      ASSERT_THAT(addons.Plesk().GetScript(1), HasSubstr(addons.Plesk().GetApplicationId()));
      ASSERT_EQ(Names(addons.Plesk().OpenGuestData64()).size(), round % 2 == 0 ? 3u : 2u);
      ASSERT_THAT(Report(addons.Plesk()), HasSubstr(R"("events":[1])"));
    }
    // RTLD_NOLOAD finds a library only while it is loaded, so null proves that the module is gone.
    ASSERT_EQ(dlopen(WEBCP_MODULE, RTLD_NOW | RTLD_NOLOAD), nullptr);
  }
  EXPECT_EQ(OpenDescriptors(), descriptors);
}

// The script, and the text of an error, as 16 threads get them with their first calls into a fresh module.
void ExpectFirstCallsToGive(const fs::path& path, const std::string& script, const std::string& error_text) {
  constexpr int kThreads = 16;
  const Module module(path);
  // Holds the threads back until all 16 have loaded their addons, so that their first calls meet.
  std::latch start(kThreads);
  // Declared after the module, so the threads are joined before it is closed.
  std::vector<std::jthread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&, i] {
      FakeRegistrar addons = module.Load();
      const auto guest = std::make_shared<FakeGuest>();
      // A null file provokes the error whose text is compared below.
      guest->logs[u"thaw.log"] = [] { return nullptr; };
      LogCapture log;
      start.arrive_and_wait();
      // Half of the threads begin with the resources, the others with the catalog.
      if (i % 2 == 0) addons.Plesk().Callback(guest);
      EXPECT_EQ(addons.Plesk().GetScript(1), script);
      if (i % 2 == 1) addons.Plesk().Callback(guest);
      EXPECT_THAT(log.lines, testing::Contains(testing::EndsWith("thaw.log: " + error_text)));
      EXPECT_THAT(Report(addons.CPanel()), HasSubstr(R"("events":[1])"));
    });
  }
}

TEST(FirstCalls, SixteenThreadsAgreeWithAndWithoutAnArchiveBesideTheModule) {
  const ScopedEnv language("LANG", "de_DE.UTF-8");
  const TempDir folder;
  const fs::path copy = folder / "module.so";
  fs::copy_file(WEBCP_MODULE, copy);
  const std::string script = ReadDiskFile(WEBCP_SOURCE_DIR "/resources/hosting_panels_detection_script.sh");
  // Each round opens the module anew, so there are ten chances for the first calls to collide.
  for (int round = 0; round < 10; ++round) ExpectFirstCallsToGive(copy, script, "Ungültiges Dateiobjekt.");

  // Differs from the built-in script, so the result shows which source was used.
  WriteDiskFile(folder / "hosting_panels_detection_script.sh", "other script");
  const std::string files = Quoted(WEBCP_SOURCE_DIR "/resources/resource.xml") + " *.sh";
  // The -j option drops the folders, which puts both files at the top of the archive. The pattern
  // stays outside the quotes for the shell to expand.
  ASSERT_EQ(Shell("cd " + Quoted(folder.Path()) + " && zip -qj module.dat " + files).status, 0);
  for (int round = 0; round < 10; ++round) ExpectFirstCallsToGive(copy, "other script", "Invalid file object.");
}

}  // namespace
}  // namespace Testing
