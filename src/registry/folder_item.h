#pragma once

#include <memory>

#include "base/error.h"
#include "base/text.h"
#include "file/dir.h"
#include "registry/item.h"

namespace Common::Registry {

// A folder in which the subkey N is the file `prefix` + N + `extension`.
struct MountInfo {
  String folder;
  String prefix;
  String extension;
};

// The key of a mounted folder, which is created when it is missing. It has no values, and every entry of the folder
// is a subkey. A key file that is open in this tree is one too, whether or not it is on disk at the moment.
Error OpenFolderItem(rio_dir& root_folder, const MountInfo& mount, std::unique_ptr<Item>& item);

}  // namespace Common::Registry
