#pragma once

#include <string>

#include "por/core/errors.h"
#include "support/errors.h"

namespace Testing {

// What `action` throws, as `Site` gives it, behind "plain " unless it is a `ModuleError`.
template <typename Action>
std::string Failure(Action action) {
  try {
    action();
  } catch (const Por::ModuleError& error) {
    return Site(error);
  } catch (const Common::Error& error) {
    return "plain " + Site(error);
  }
  return "success";
}

inline constexpr char kOutOfRange[] = "0xFA000F CheckOutOfRange:53";
inline constexpr char kPlainMismatch[] = "plain 0xFA000A MakeTypeMismatchError:62";

}  // namespace Testing
