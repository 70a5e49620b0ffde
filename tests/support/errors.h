#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "base/error.h"

namespace Common {

void PrintTo(const Error& error, std::ostream* out);

}  // namespace Common

namespace Testing {

// The codes of the chain, the head first.
std::vector<std::uint32_t> Codes(const Common::Error& error);

// The head's code and site, as "0x40007 OpenI:499"; "success" for no error.
std::string Site(const Common::Error& error);

// The head's text in UTF-8.
std::string TextOf(const Common::Error& error);

// What `action` throws; success when it returns.
template <typename Action>
Common::Error Thrown(Action action) {
  try {
    action();
  } catch (const Common::Error& error) {
    return error;
  }
  return {};
}

}  // namespace Testing
