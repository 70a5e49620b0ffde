#include "base/backtrace.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace Common {
namespace {

constexpr std::size_t kLineSize = 4096;

struct FreeDeleter {
  void operator()(void* block) const { std::free(block); }
};

std::string Demangle(const std::string& name) {
  const std::unique_ptr<char, FreeDeleter> readable(abi::__cxa_demangle(name.c_str(), nullptr, nullptr, nullptr));
  return readable ? readable.get() : name;
}

// `symbol` is usually "module(function+offset) rest".
std::string FormatFrame(const std::string& symbol) {
  std::array<char, kLineSize> line{};
  const std::size_t open = symbol.rfind('(');
  const std::size_t close = symbol.find(')', open);
  if (close == std::string::npos) {
    std::snprintf(line.data(), line.size(), "%-40s", symbol.c_str());
    return line.data();
  }
  const std::string place = symbol.substr(open + 1, close - open - 1);
  const std::size_t plus = place.find('+');
  const bool has_offset = plus != std::string::npos;
  std::snprintf(line.data(), line.size(), "%-30s ( %-40s  %c %-6s) %s", symbol.substr(0, open).c_str(),
                Demangle(place.substr(0, plus)).c_str(), has_offset ? '+' : ' ', has_offset ? &place[plus + 1] : "",
                &symbol[close + 1]);
  return line.data();
}

}  // namespace

bool FormatBacktrace(const BacktraceRequest& request) {
  std::vector<void*> addresses(request.max_frames);
  const int frames = backtrace(addresses.data(), static_cast<int>(addresses.size()));
  if (frames <= 0) return false;
  const std::unique_ptr<char*[], FreeDeleter> symbols(backtrace_symbols(addresses.data(), frames));
  if (!symbols) return false;
  for (std::size_t index = 0; index < static_cast<std::size_t>(frames); ++index) {
    if (!request.sink(index, FormatFrame(symbols[index]).c_str(), request.context)) return false;
  }
  return true;
}

}  // namespace Common
