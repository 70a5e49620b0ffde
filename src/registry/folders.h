#pragma once

#include <unistd.h>

#include "base/text.h"

namespace Common {

// The absolute paths of the folders in which the registry keeps its files.
struct RegistryFolders {
  // "/etc/Vostrel", and ".Vostrel" in the home folder of `user`. A user without a home shares the machine's folder.
  static RegistryFolders OfSystem(uid_t user = getuid());

  String machine;
  String user;
};

}  // namespace Common
