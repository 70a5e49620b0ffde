#include "file/posix/umask.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "base/unique_fd.h"

mode_t ReadUmask() noexcept {
  constexpr mode_t kUntold = 077;
  // The field is the second of the file, behind the thread's name, in which a line break is escaped.
  constexpr std::size_t kHeadSize = 1024;
  constexpr std::string_view kField = "\nUmask:";

  const Common::UniqueFd status(open("/proc/thread-self/status", O_RDONLY | O_CLOEXEC));
  std::array<char, kHeadSize> head{};
  const ssize_t size = status ? read(status.Get(), head.data(), head.size()) : -1;
  if (size <= 0) return kUntold;

  std::string_view text(head.data(), static_cast<std::size_t>(size));
  const std::size_t field = text.find(kField);
  if (field == std::string_view::npos) return kUntold;
  text.remove_prefix(field + kField.size());
  text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));

  mode_t mask = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), mask, 8);
  const bool whole = error == std::errc() && end != text.data() + text.size() && *end == '\n';
  return whole && mask <= 0777 ? mask : kUntold;
}
