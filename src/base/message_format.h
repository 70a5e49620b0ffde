#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"

namespace Common {

// `message` with argument N in place of each "{N}". Arguments are not scanned. From the first placeholder that names
// no argument on, the message stays as it is.
String FormatMessageW(std::u16string_view message, const std::vector<String>& arguments);
std::string FormatMessageA(std::string_view message, const std::vector<std::string>& arguments);

// The same with one argument in UTF-8; null counts as empty.
String FormatMessage1W(std::u16string_view message, const char* argument);
std::string FormatMessage1A(std::string_view message, const std::string& argument);

}  // namespace Common
