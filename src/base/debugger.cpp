#include "base/debugger.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "base/unique_fd.h"

namespace Common {

bool IsDebuggerAttached() noexcept {
  constexpr std::size_t kHeadSize = 1024;
  constexpr std::string_view kField = "TracerPid:";

  const UniqueFd status(open("/proc/self/status", O_RDONLY | O_CLOEXEC));
  std::array<char, kHeadSize + 1> head{};
  if (!status || read(status.Get(), head.data(), kHeadSize) <= 0) return false;
  const char* const field = std::strstr(head.data(), kField.data());
  return field && std::strtol(field + kField.size(), nullptr, 10) != 0;
}

void BreakIntoDebugger() noexcept { std::raise(SIGTRAP); }

}  // namespace Common
