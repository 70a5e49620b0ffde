#pragma once

#include "base/error.h"
#include "base/text.h"
#include "registry/folders.h"
#include "registry/root.h"

// Reads the string setting `value_name` of the key at `path` below `root`. A setting of another type is an error.
// After an error `value` is as it was. `option` has no effect. Safe from any thread.
Common::Error RegistryReadValue(RegistryRoot root, const char16_t* path, const char16_t* value_name, String& value,
                                bool option = false,
                                const Common::RegistryFolders& folders = Common::RegistryFolders::OfSystem());
