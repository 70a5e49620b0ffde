#pragma once

#include <memory>

#include "base/text.h"
#include "registry/item.h"
#include "registry/key.h"

namespace Common::Registry {

// The root key of a new tree of nodes over `item`.
std::unique_ptr<RegKey> OpenTree(const String& name, std::unique_ptr<Item> item);

}  // namespace Common::Registry
