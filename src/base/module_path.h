#pragma once

#include <string>
#include <string_view>

#include "base/text.h"

namespace Common {

// The absolute path of the file that holds this code; empty when it cannot be told.
std::string GetModulePath();
// The same, with every byte above 0x7F escaped as a byte of a file name.
String GetModulePathW();
// The last component of the path.
std::string GetModuleFileName();

// Appends the components of `path` to `base`, resolving "." and ".." in the text alone. An absolute `path` starts
// anew at the root.
void NormalizePath(std::string& base, std::string_view path);

}  // namespace Common
