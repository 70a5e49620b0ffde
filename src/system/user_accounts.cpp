#include "system/user_accounts.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <ctime>
#include <map>
#include <vector>

#include "base/locks.h"

namespace {

constexpr std::size_t kDefaultBufferSize = 0x4000;
constexpr std::size_t kLargestBufferToGrow = 0x100000;
constexpr std::time_t kRecordLifetimeSeconds = 20;

constinit std::atomic<bool> cache_torn_down = false;

struct UserInfoCache {
  struct Record {
    UserInfo info;
    std::time_t looked_up_at = 0;
  };

  ~UserInfoCache() { cache_torn_down = true; }

  std::map<uid_t, Record> records;
  Common::Mutex mutex;
};

UserInfoCache& GetUserInfoCache() {
  static UserInfoCache cache;
  return cache;
}

std::size_t FirstBufferSize() {
  const auto suggested = static_cast<std::size_t>(sysconf(_SC_GETPW_R_SIZE_MAX));
  return suggested >= 1 && suggested <= kLargestBufferToGrow ? suggested : kDefaultBufferSize;
}

// Some name services leave a field null.
const char* OrEmpty(const char* field) { return field ? field : ""; }

}  // namespace

void CopyPasswdEntry(UserInfo& info, const passwd* entry) {
  info = {};
  if (!entry) return;
  info.uid = static_cast<std::int32_t>(entry->pw_uid);
  info.gid = static_cast<std::int32_t>(entry->pw_gid);
  info.name = OrEmpty(entry->pw_name);
  info.gecos = OrEmpty(entry->pw_gecos);
  info.home = OrEmpty(entry->pw_dir);
  info.shell = OrEmpty(entry->pw_shell);
}

bool LookupUserInfo(uid_t uid, UserInfo& info) {
  for (std::size_t size = FirstBufferSize();; size *= 2) {
    std::vector<char> buffer(size);
    passwd entry{};
    passwd* result = nullptr;
    const int error = getpwuid_r(uid, &entry, buffer.data(), size, &result);
    if (error == ERANGE && size <= kLargestBufferToGrow) continue;

    const bool found = error == 0 && result;
    CopyPasswdEntry(info, found ? result : nullptr);
    return found;
  }
}

bool GetUserInfo(uid_t uid, UserInfo& info, bool force_refresh) {
  if (cache_torn_down) return LookupUserInfo(uid, info);

  UserInfoCache& cache = GetUserInfoCache();
  const Common::ScopedLock lock(cache.mutex);
  const std::time_t now = std::time(nullptr);
  const auto known = cache.records.find(uid);
  if (known == cache.records.end() || force_refresh || now - known->second.looked_up_at > kRecordLifetimeSeconds) {
    LookupUserInfo(uid, info);
    cache.records.insert_or_assign(uid, UserInfoCache::Record{info, now});
  } else {
    info = known->second.info;
  }
  return info.uid != -1 || !info.name.empty();
}
