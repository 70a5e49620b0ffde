#pragma once

#include <optional>
#include <string>

#include "base/text.h"

// The resources of the add-ons, by their names in the string table. Safe from any thread.

namespace Common {

std::optional<String> FindStringResource(const std::string& name);

}  // namespace Common

// The text of an entry, and the bytes of the file that an entry names. Both throw when there is none.
String GetStringResource(const std::string& name);
std::string GetResourceData(const std::string& name);
