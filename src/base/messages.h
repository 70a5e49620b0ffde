#pragma once

#include <cstdint>

namespace Common {

// The numbers of the catalog's entries.
enum class Message : std::uint32_t {
#define MESSAGE(number, name, english) name = (number),
#include "base/messages.def"
#undef MESSAGE
};

}  // namespace Common
