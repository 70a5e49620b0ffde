#include "base/assertion_settings.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "base/safe_close.h"
#include "base/scope_exit.h"

namespace Common {
namespace {

using Actions = AssertionActions;

constexpr std::size_t kMaxWordsLength = 127;

struct ActionWord {
  std::string_view word;
  int flag;
};

constexpr ActionWord kWords[] = {
    {"break", Actions::kBreak},       {"debug", Actions::kDebug}, {"log", Actions::kLog},
    {"event", Actions::kEvent},       {"abort", Actions::kAbort}, {"stack", Actions::kStack},
    {"msgbox", Actions::kMessageBox},
};

constinit std::atomic<std::FILE*> chosen_log = nullptr;

const ScopeExit close_log_at_exit([] {
  std::FILE* const log = chosen_log.exchange(nullptr);
  if (log && log != stdout) SafeFclose(log);
});

std::optional<int> ParseNumber(const char* value) {
  const std::string_view text = value;
  const bool prefixed = text.find("0x") != text.npos || text.find("0X") != text.npos;
  char* end = nullptr;
  const auto flags = static_cast<int>(std::strtol(prefixed ? value + 2 : value, &end, 16));
  return *end == '\0' && flags != 0 ? std::optional(flags) : std::nullopt;
}

int ParseWords(std::string_view words) {
  int flags = 0;
  while (!words.empty()) {
    const std::string_view word = words.substr(0, words.find(' '));
    words.remove_prefix(std::min(word.size() + 1, words.size()));
    if (word.empty()) continue;
    const ActionWord* const known = std::ranges::find(kWords, word, &ActionWord::word);
    if (known == std::end(kWords)) return Actions::kOff;
    flags |= known->flag;
  }
  return flags;
}

std::FILE* OpenLog() {
  const char* const name = std::getenv("VOSTREL_SAFE_ASSERT_LOGFILE");
  if (!name || name == std::string_view("stderr")) return nullptr;
  return name == std::string_view("stdout") ? stdout : std::fopen(name, "ae");
}

Actions ReadEnvironment() {
  const char* const value = std::getenv("VOSTREL_SAFE_ASSERT");
  if (!value || *value == '\0') return {};
  const Actions actions{ParseNumber(value).value_or(ParseWords(std::string_view(value).substr(0, kMaxWordsLength)))};
  if (actions.flags != Actions::kOff && actions.HasAny(Actions::kLog)) chosen_log = OpenLog();
  return actions;
}

}  // namespace

AssertionActions GetAssertionActions() noexcept {
  static const Actions kActions = ReadEnvironment();
  return kActions;
}

std::FILE* GetAssertionLog() noexcept {
  std::FILE* const log = chosen_log;
  return log ? log : stderr;
}

}  // namespace Common
