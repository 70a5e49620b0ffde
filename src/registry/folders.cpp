#include "registry/folders.h"

#include <cstdlib>

#include "base/catalog.h"
#include "file/posix/name_codec.h"
#include "system/user_accounts.h"

namespace Common {
namespace {

constexpr char16_t kMachineFolder[] = u"/etc/Vostrel";

String HomeOf(uid_t user) {
  if (UserInfo account; GetUserInfo(user, account)) return FileNameToUnicode(account.home);
  const char* const home = std::getenv("HOME");
  return home ? FileNameToUnicode(home) : String();
}

}  // namespace

RegistryFolders RegistryFolders::OfSystem(uid_t user) {
  const String home = HomeOf(user);
  return {kMachineFolder, home.empty() ? kMachineFolder : home + u"/." + LookupMessage(Message::MakerName)};
}

}  // namespace Common
