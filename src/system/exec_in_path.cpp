#include "system/exec_in_path.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string_view>

namespace {

using PathBuffer = std::array<char, PATH_MAX>;

// The result may point into `buffer`.
std::string_view SearchPath(PathBuffer& buffer) {
  if (const char* const path = std::getenv("PATH")) return path;
  buffer = {':'};
  confstr(_CS_PATH, buffer.data() + 1, buffer.size() - 1);
  return buffer.data();
}

// Returns only on failure, with errno set. An empty `folder` leaves the name as it is.
void ExecIn(std::string_view folder, std::string_view file, const char* const* arguments,
            const char* const* environment) {
  const std::string_view separator = folder.empty() ? "" : "/";
  PathBuffer path{};
  if (folder.size() + separator.size() + file.size() >= path.size()) {
    errno = ENAMETOOLONG;
    return;
  }
  char* end = path.data();
  for (const std::string_view piece : {folder, separator, file}) end = std::copy(piece.begin(), piece.end(), end);
  execve(path.data(), const_cast<char* const*>(arguments), const_cast<char* const*>(environment));
}

bool MeansNotHere(int error) {
  return error == ENOENT || error == ENODEV || error == ENOTDIR || error == ETIMEDOUT || error == ESTALE;
}

}  // namespace

int ExecInPath(const char* file, const char* const* arguments, const char* const* environment) noexcept {
  const std::string_view name = file;
  if (name.empty()) {
    errno = ENOENT;
    return -1;
  }
  if (name.find('/') != std::string_view::npos) {
    ExecIn("", name, arguments, environment);
    return -1;
  }

  PathBuffer buffer;
  std::string_view folders = SearchPath(buffer);
  bool denied = false;
  do {
    const std::string_view folder = folders.substr(0, folders.find(':'));
    folders.remove_prefix(std::min(folder.size() + 1, folders.size()));
    ExecIn(folder, name, arguments, environment);
    if (errno == EACCES) {
      denied = true;
    } else if (!MeansNotHere(errno)) {
      return -1;
    }
  } while (!folders.empty());

  if (denied) errno = EACCES;
  return -1;
}
