#pragma once

#include <fstream>
#include <string>

namespace Testing {

// A field of /proc/self/status in KiB, such as "VmRSS:". -1 when there is none.
inline long StatusKiB(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string name; status >> name;) {
    if (name == field) {
      long kibibytes = -1;
      status >> kibibytes;
      return kibibytes;
    }
  }
  return -1;
}

// What `action` adds to the resident memory of the process at its peak, in KiB. Writing to /proc/self/clear_refs resets
// the peak; -1 when that is not allowed.
template <typename Action>
long PeakGrowthKiB(Action action) {
  if (!(std::ofstream("/proc/self/clear_refs") << "5" << std::flush)) return -1;
  const long before = StatusKiB("VmRSS:");
  action();
  return StatusKiB("VmHWM:") - before;
}

}  // namespace Testing
