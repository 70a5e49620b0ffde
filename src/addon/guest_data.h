#pragma once

#include <memory>
#include <string>

#include "base/text.h"
#include "file/dir.h"

// The archive of files that the agent places in a guest. Failures are thrown.
namespace AppBackup {

// The archive's path, from the machine's settings. The two resources hold the key's path and the value's name.
String ReadGuestDataPath(const std::string& key_resource, const std::string& value_resource);

// Opens a zip archive on this machine for reading.
std::unique_ptr<i_dir> OpenZip(const String& path);

// Adds the entry "debug.txt" to the archive when WEBCP_HPAGENT_DEBUG is set and not empty, and otherwise removes it.
// The archive's own failures are only logged, under the caller's signature `function`.
void UpdateDebugEntry(const String& path, const char* function);

}  // namespace AppBackup
