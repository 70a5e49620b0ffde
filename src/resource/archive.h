#pragma once

#include <memory>

#include "file/dir.h"

namespace Common {

// The archive of the module at `module_path`: the file beside it that has the extension ".dat", or, where that does
// not open, the module's own ".zip" section. Null when that is no archive, and for a null or empty path.
std::unique_ptr<si_dir> OpenResourceContainer(const char16_t* module_path);
void CloseResourceContainer(std::unique_ptr<si_dir> archive);

// The archive of this module, which stays open until exit. After null the next call tries again.
// All threads get the same object, so use it only through "resource/localized.h".
si_dir* GetResourceContainer();

}  // namespace Common
