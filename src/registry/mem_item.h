#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/text.h"
#include "file/dir.h"
#include "registry/folder_item.h"
#include "registry/item.h"

namespace Common::Registry {

// The keys that lead to the mounted folders.
struct MountTree {
  String name;
  std::vector<MountTree> children;
  std::optional<MountInfo> mount;  // A leaf has one.
};

// A key that exists in memory only. It has `subkeys`, has no values and cannot be changed.
// The mounted folders are reached through `root_folder`.
std::unique_ptr<Item> MakeMemItem(std::vector<MountTree> subkeys, std::shared_ptr<rio_dir> root_folder);

}  // namespace Common::Registry
