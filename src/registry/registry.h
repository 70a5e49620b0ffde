#pragma once

#include <memory>

#include "base/error.h"
#include "registry/folders.h"
#include "registry/key.h"
#include "registry/root.h"
#include "registry/value.h"

// The ways into the settings registry. Each call builds a tree of its own, which shares nothing with another but the
// files, so all are safe from any thread. The folders on the way to a key are created. `option` has no effect.
namespace Common {

// Opens the root key itself.
Error CreateRegistryTree(std::unique_ptr<RegKey>& key, RegistryRoot root, bool option = false,
                         const RegistryFolders& folders = RegistryFolders::OfSystem());

Error RegistryOpenKey(RegistryRoot root, const char16_t* path, std::unique_ptr<RegKey>& key, bool option = false,
                      const RegistryFolders& folders = RegistryFolders::OfSystem());

Error RegistryReadValueVariant(RegistryRoot root, const char16_t* path, const char16_t* value_name,
                               RegistryValue& value, bool option = false,
                               const RegistryFolders& folders = RegistryFolders::OfSystem());

}  // namespace Common
