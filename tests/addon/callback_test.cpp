#include <gmock/gmock.h>

#include "addon/vm_executer.h"
#include "support/errors.h"
#include "support/fake_agent.h"
#include "support/sandbox.h"

namespace Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;

constexpr char kEvents[] = R"({"module":"m","vendor_system":"v","events":[1]})";

// Holds a few bytes and claims another size.
class LyingFile final : public ri_file {
 public:
  explicit LyingFile(std::uint64_t size) : size_(size) {}

  void Read(void* buffer, std::uint64_t size, std::uint64_t* got) override {
    *got = std::string_view(kEvents).copy(static_cast<char*>(buffer), size);
  }
  std::int64_t SeekSet(std::uint64_t) override { return 0; }
  std::int64_t SeekCur(std::int64_t) override { return 0; }
  std::int64_t SeekEnd(std::int64_t) override { return static_cast<std::int64_t>(size_); }

 private:
  std::uint64_t size_;
};

class Callback : public testing::Test {
 protected:
  Callback() { LoadAddons(&registrar_); }

  // With a host whose `hostname` is that script.
  void Initialize(const std::string& hostname = "echo node7") {
    const TempDir bin;
    WriteDiskFile(bin / "hostname", "#!/bin/sh\n" + hostname);
    permissions(bin / "hostname", std::filesystem::perms::owner_all);
    const ScopedEnv path("PATH", bin.Path().c_str());
    registrar_.Plesk().Initialize(&client_, Guid{0xABC, 1, 2, {}});
  }

  void Run() { registrar_.Plesk().Callback(guest_); }

  FakeRegistrar registrar_;
  FakeClient client_;
  std::shared_ptr<FakeGuest> guest_ = std::make_shared<FakeGuest>();
  LogCapture log_;
};

TEST_F(Callback, LogsAndDeletesTheThreeLogsThenReports) {
  Initialize();
  guest_->Put(u"freeze.log", "frozen %s\n");
  guest_->Put(u"thaw.log", "thawed");
  guest_->Put(u"events.log", kEvents);
  guest_->Put(u"other.log", "");
  Run();

  EXPECT_THAT(log_.lines,
              ElementsAre("2 170 [WebCP] RuvoWebcpHostAddOn freeze logs read. Check webcp_addon log for details.",
                          "2 webcp_addon frozen %s\n",
                          "2 175 [WebCP] RuvoWebcpHostAddOn thaw logs read. Check webcp_addon log for details.",
                          "2 webcp_addon thawed",
                          "2 180 [WebCP] RuvoWebcpHostAddOn backup events read. Check webcp_addon log for details.",
                          std::string("2 webcp_addon ") + kEvents,
                          "2 481 [WebCP] SendZelpReports reports are sent successfully"));
  EXPECT_THAT(guest_->logs, ElementsAre(Key(u"other.log")));
  EXPECT_EQ(guest_.use_count(), 1);
  ASSERT_EQ(client_.sent.size(), 1u);
  EXPECT_THAT(client_.sent[0].Body(),
              HasSubstr(R"("hostname":"node7","resource_id":"00000ABC-0001-0002-0000-000000000000")"));
}

TEST_F(Callback, MissingAndEmptyLogsAreNoFailureButSendNothing) {
  Initialize();
  guest_->Put(u"events.log", "");
  Run();
  EXPECT_THAT(log_.lines,
              ElementsAre(HasSubstr("freeze logs read"), HasSubstr("thaw logs read"), HasSubstr("backup events read"),
                          "4 188 [WebCP] RuvoWebcpHostAddOn::Callback got empty events log from Backup"));
  EXPECT_THAT(log_.last_site,
              testing::MatchesRegex("enterprise/applications/webcp/ruvo/host/addon/export .*::Callback.*"));
  EXPECT_THAT(guest_->logs, IsEmpty());
  EXPECT_THAT(client_.sent, IsEmpty());
}

TEST_F(Callback, ALogThatCannotBeReadCountsAsEmptyAndStays) {
  Initialize();
  const std::pair<std::uint64_t, const char*> cases[] = {
      {sizeof kEvents, "The end of the file has been reached."},
      {(16 << 20) + 1, "The file is larger than the limit of 16 MiB."},
      {UINT64_MAX, "The file is larger than the limit of 16 MiB."},
  };
  for (const auto& [size, cause] : cases) {
    log_.lines.clear();
    guest_->logs[u"events.log"] = [size = size] { return std::make_unique<LyingFile>(size); };
    Run();
    EXPECT_THAT(log_.lines, ElementsAre(testing::_, testing::_,
                                        "3 179 [WebCP] RuvoWebcpHostAddOn failed to read /opt/Vostrel/events.log: " +
                                            std::string(cause),
                                        HasSubstr("backup events read"), HasSubstr("got empty events log")));
    EXPECT_EQ(guest_->logs.size(), 1u);
  }
}

TEST_F(Callback, AGuestThatCannotBeUsedIsLeftAlone) {
  guest_->Put(u"events.log", kEvents);
  guest_->os_kind = 1;
  Run();
  registrar_.Plesk().Callback(nullptr);
  EXPECT_THAT(log_.lines,
              ElementsAre("3 165 [WebCP] RuvoWebcpHostAddOn VmExecuter init failed. ZELP reports will not be sent: "
                          "Only Linux OS is supported.",
                          "3 158 [WebCP] RuvoWebcpHostAddOn Guest tool is null. ZELP reports will not be sent"));
  EXPECT_EQ(guest_->logs.size(), 1u);
}

TEST_F(Callback, WithoutServicesTheEventsAreOnlyLogged) {
  registrar_.Plesk().Initialize(nullptr, {});
  guest_->Put(u"events.log", kEvents);
  Run();
  EXPECT_EQ(log_.lines.front(), "4 120 [WebCP] RuvoWebcpHostAddOn::Initialize services are null");
  EXPECT_EQ(log_.lines.back(), "4 194 [WebCP] RuvoWebcpHostAddOn::Callback failed to send Backup events report");
  EXPECT_THAT(guest_->logs, IsEmpty());
}

TEST_F(Callback, WithoutAHostNameTheReportHasNone) {
  Initialize();
  Initialize("echo ignored; exit 1");
  guest_->Put(u"events.log", kEvents);
  Run();
  EXPECT_THAT(log_.lines, Contains("3 135 [WebCP] RuvoWebcpHostAddOn::Initialize failed to get hostname for resource "
                                   "00000ABC-0001-0002-0000-000000000000"));
  EXPECT_THAT(client_.sent.at(0).Body(), testing::Not(HasSubstr("hostname")));
}

TEST_F(Callback, WhatTheClientThrowsReachesTheAgent) {
  Initialize();
  client_.status = -1;
  guest_->Put(u"events.log", kEvents);
  EXPECT_THROW(Run(), std::runtime_error);
  EXPECT_EQ(guest_.use_count(), 1);
}

TEST(VmExecuter, TakesOnlyLinuxGuests) {
  const auto guest = std::make_shared<FakeGuest>();
  VmExecuter executer(guest);
  for (const std::uint32_t kind : {0u, 1u, 2u, 3u, 4u, 5u}) {
    guest->os_kind = kind;
    const Common::Error error = executer.Init();
    EXPECT_EQ(Site(error), kind == 3 || kind == 4 ? "success" : "0x2BF0014 Init:153") << kind;
  }
}

TEST(VmExecuter, SplitsPathsAtTheLastSlash) {
  const std::tuple<String, String, String> cases[] = {
      {u"/opt/Vostrel/events.log", u"/opt/Vostrel", u"events.log"},
      {u"events.log", u"events.log", u"events.log"},
      {u"/events.log", u"", u"events.log"},
      {u"/opt/", u"/opt", u""},
  };
  for (const auto& [path, parent, leaf] : cases) {
    EXPECT_EQ(GetParentPath(path), parent);
    EXPECT_EQ(GetLeafName(path), leaf);
  }
}

TEST(VmExecuter, WrapsEachFailureAtItsSite) {
  const auto guest = std::make_shared<FakeGuest>();
  VmExecuter executer(guest);
  std::string content = "kept";
  const Common::Error missing = executer.ReadFile("/opt/Vostrel/none", content);
  EXPECT_EQ(Site(missing), "0x2BF0014 ReadFile:267");
  EXPECT_EQ(TextOf(missing), "Failed to read file /opt/Vostrel/none");
  EXPECT_THAT(Codes(missing), ElementsAre(0x2BF0014, 0x40011));
  EXPECT_THAT(Codes(executer.ReadFile("/other/file", content)), ElementsAre(0x2BF0014, 0x15D0130, 0x40007));
  EXPECT_EQ(content, "kept");
  EXPECT_EQ(Site(executer.RemoveFile("/opt/Vostrel/none")), "0x25E0019 RemoveFile:377");
  EXPECT_EQ(Site(executer.RemoveFile("/other/file")), "0x15D0130 RemoveFile:374");

  guest->Put(u"largest", std::string(16 << 20, 'x'));
  EXPECT_FALSE(executer.ReadFile("/opt/Vostrel/largest", content));
  EXPECT_EQ(content.size(), 16u << 20);

  VmExecuter without_guest(nullptr);
  EXPECT_EQ(Site(without_guest.Init()), "0x2BF0014 Init:147");
  EXPECT_THAT(Codes(without_guest.ReadFile("/a", content)), ElementsAre(0x2BF0014, 0x2BF0014));
  EXPECT_EQ(without_guest.RemoveFile("/a").Code(), 0x2BF0014u);
}

}  // namespace
}  // namespace Testing
