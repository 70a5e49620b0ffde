#pragma once

#include <pwd.h>

#include <cstdint>
#include <string>

// One account of the system's user database. As it is made, it stands for no account.
struct UserInfo {
  std::int32_t uid = -1;
  std::int32_t gid = -1;
  std::string name;
  std::string password;  // Always empty.
  std::string gecos;
  std::string home;
  std::string shell;
};

// Replaces `info` with all of `entry` but the password. Null gives no account.
void CopyPasswdEntry(UserInfo& info, const passwd* entry);

// Both replace `info` and return whether the account exists. Safe from any thread.

// Asks the user database.
bool LookupUserInfo(uid_t uid, UserInfo& info);
// Answers from a cache whose records, failed lookups among them, last 20 seconds. Works during exit too.
bool GetUserInfo(uid_t uid, UserInfo& info, bool force_refresh = false);
