#include "base/module_path.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <array>

#include "base/text_utilities.h"

namespace Common {
namespace {

// The path is kept in plain storage, so that it can be asked for at any time from load to unload.
using PathBuffer = std::array<char, 4096>;

std::string FindModulePath() {
  static constexpr char kInsideModule = 0;
  Dl_info info{};
  const std::string_view name = dladdr(&kInsideModule, &info) != 0 && info.dli_fname ? info.dli_fname : "";

  PathBuffer buffer{};
  if (name.find('/') == name.npos) {
    return readlink("/proc/self/exe", buffer.data(), buffer.size() - 1) > 0 ? buffer.data() : "";
  }
  if (!name.starts_with('/') && !getcwd(buffer.data(), buffer.size())) return {};
  std::string path = buffer.data();
  NormalizePath(path, name);
  return path;
}

const char* RecordedPath() {
  static const PathBuffer kPath = [] {
    PathBuffer buffer{};
    if (const std::string path = FindModulePath(); path.size() < buffer.size()) path.copy(buffer.data(), path.size());
    return buffer;
  }();
  return kPath.data();
}

// A relative name means what it meant at load: the agent may change its working directory afterwards.
[[maybe_unused]] const char* const kRecordedAtLoad = RecordedPath();

}  // namespace

std::string GetModulePath() { return RecordedPath(); }

String GetModulePathW() {
  String path = Widen(RecordedPath());
  for (char16_t& unit : path) {
    if (unit >= 0x80) unit |= kEscapedByteBase;
  }
  return path;
}

std::string GetModuleFileName() {
  const std::string path = GetModulePath();
  return path.substr(path.rfind('/') + 1);
}

void NormalizePath(std::string& base, std::string_view path) {
  if (path.starts_with('/')) base = "/";
  for (const std::string_view component : SplitNonEmpty(path, '/')) {
    if (component == "..") {
      const std::size_t slash = base.rfind('/');
      base.resize(slash == 0 || slash == std::string::npos ? std::min<std::size_t>(base.size(), 1) : slash);
    } else if (component != ".") {
      base.append(base.size() > 1 ? "/" : "").append(component);
    }
  }
}

}  // namespace Common
