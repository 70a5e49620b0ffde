#pragma once

#include "base/error.h"
#include "por/core/view.h"

namespace Por::Util {

// -1, 0 or 1: by code, then by the reasons, then by the parameters in the order of their list. The list's last name,
// which in this module is "$module", does not count; nor do texts and locations.
int CompareErrors(const Common::Error& left, const Common::Error& right);

inline int CompareErrors(const View::ComplexValue<Common::Error>& left,
                         const View::ComplexValue<Common::Error>& right) {
  return CompareErrors(left.Get(), right.Get());
}

}  // namespace Por::Util
