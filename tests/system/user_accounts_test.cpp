#include "system/user_accounts.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

namespace {

constexpr uid_t kFirstUnknownUser = 1000;

std::atomic<int> lookups;
std::atomic<std::size_t> needed_buffer;
std::atomic<std::time_t> seconds_skipped;

}  // namespace

// This program's user database, in place of the C library's.
extern "C" int getpwuid_r(uid_t uid, passwd* entry, char*, std::size_t size, passwd** result) {
  static char name[] = "ada", password[] = "secret", home[] = "/home/ada", shell[] = "/bin/sh";
  *result = nullptr;
  if (size < needed_buffer) return ERANGE;
  ++lookups;
  if (uid >= kFirstUnknownUser) return 0;
  *entry = {name, password, uid, 77, nullptr, home, shell};
  *result = entry;
  return 0;
}

// Its clock, which moves only when a test says so.
extern "C" std::time_t time(std::time_t* out) noexcept {
  const std::time_t now = 1'700'000'000 + seconds_skipped;
  if (out) *out = now;
  return now;
}

namespace Testing {
namespace {

using testing::FieldsAre;

TEST(UserAccounts, LookupCopiesAllButThePasswordAndGrowsItsBufferUpToALimit) {
  UserInfo info;
  needed_buffer = 2 << 20;
  EXPECT_TRUE(LookupUserInfo(5, info));
  EXPECT_THAT(info, FieldsAre(5, 77, "ada", "", "", "/home/ada", "/bin/sh"));

  ++needed_buffer;
  EXPECT_FALSE(LookupUserInfo(5, info));
  EXPECT_THAT(info, FieldsAre(-1, -1, "", "", "", "", ""));
  needed_buffer = 0;
}

TEST(UserAccounts, FoundAndMissingAccountsAreCachedForTwentySeconds) {
  for (const uid_t uid : {uid_t{6}, kFirstUnknownUser}) {
    const auto lookups_after = [&](std::time_t seconds, bool force_refresh) {
      seconds_skipped += seconds;
      lookups = 0;
      UserInfo info;
      info.name = "stale";
      EXPECT_EQ(GetUserInfo(uid, info, force_refresh), uid == 6);
      EXPECT_EQ(info.uid, uid == 6 ? 6 : -1);
      return lookups.load();
    };
    EXPECT_EQ(lookups_after(100, false), 1);
    EXPECT_EQ(lookups_after(20, false), 0);
    EXPECT_EQ(lookups_after(1, false), 1);
    EXPECT_EQ(lookups_after(0, true), 1);
  }
}

TEST(UserAccounts, ThreadsShareOneLookup) {
  seconds_skipped += 100;
  lookups = 0;
  std::vector<std::jthread> threads(8);
  for (std::jthread& thread : threads) {
    thread = std::jthread([] {
      UserInfo info;
      EXPECT_TRUE(GetUserInfo(7, info));
    });
  }
  threads.clear();
  EXPECT_EQ(lookups, 1);
}

TEST(UserAccountsDeathTest, AnswersAfterTheCacheIsGone) {
  const auto ask_before_and_during_exit = [] {
    static UserInfo info;
    std::atexit([] { std::_Exit(GetUserInfo(8, info) ? lookups.load() : 0); });
    GetUserInfo(8, info);
    std::exit(0);
  };
  EXPECT_EXIT(ask_before_and_during_exit(), testing::ExitedWithCode(2), "");
}

}  // namespace
}  // namespace Testing
