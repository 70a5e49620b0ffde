#pragma once

#include <cstdint>
#include <string_view>

// The name of the file system that `statfs` reports as `type`; empty for one that is not known. The text is static.
std::string_view GetFileSystemName(std::uint32_t type);
