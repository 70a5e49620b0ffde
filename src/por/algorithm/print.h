#pragma once

#include <iosfwd>
#include <string>

#include "por/core/view.h"

namespace Por::Util {

// Writes a tree as text for diagnostics, a line to a unit, each line behind `indent`:
//
//   Root (Composite)
//     [Is (Common::String) = Disk]
//     sizes (Array)
//       0 (y) = 512
void PrintUnit(const View::Unit& unit, const std::string& indent, std::ostream& out, bool line_breaks);

}  // namespace Por::Util
