#include "resource/languages.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <utility>

#include "base/unique_fd.h"

namespace Common {
namespace {

using NamePair = std::pair<std::string_view, std::string_view>;

constexpr std::size_t kPlainCodeSize = 2;

// The locales, by the start of their names, whose first letters do not tell the language.
constexpr NamePair kRegionalCodes[] = {
    {"zh_TW", "zh_TW"}, {"zh_HK", "zh_TW"}, {"zh_MO", "zh_TW"}, {"zh_Hant", "zh_TW"},
    {"en_UK", "en_GB"}, {"es_MX", "es_MX"}, {"pt_BR", "pt_BR"}, {"en_GB", "en_GB"},
};

constexpr NamePair kFallbacks[] = {{"zh_TW", "zh"}, {"es", "es_ES"}, {"pt_BR", "pt"}};

// The file reads "LANG=<locale>".
std::optional<std::string> ReadLocaleName(const char* language_file) {
  constexpr off_t kNameOffset = 5;
  std::array<char, 31> name{};
  const UniqueFd file(open(language_file, O_RDONLY | O_CLOEXEC));
  const ssize_t size = file ? pread(file.Get(), name.data(), name.size(), kNameOffset) : 0;
  if (size <= 1) return std::nullopt;
  return std::string(name.data(), static_cast<std::size_t>(size));
}

}  // namespace

std::string NormalizeLocaleName(const char* name) {
  const std::string_view locale = name ? name : "";
  if (locale.size() < kPlainCodeSize) return {};
  for (const auto& [prefix, code] : kRegionalCodes) {
    if (locale.starts_with(prefix)) return std::string(code);
  }
  return std::string(locale.substr(0, kPlainCodeSize));
}

std::vector<std::string> GetSystemLanguages(const char* language_file) {
  if (const auto name = ReadLocaleName(language_file)) return {NormalizeLocaleName(name->c_str())};
  if (const char* const name = std::getenv("LANG")) return {NormalizeLocaleName(name)};
  return {};
}

std::vector<std::string> WithFallback(std::string_view language) {
  std::vector languages{std::string(language.empty() ? kEnglishLanguage : language)};
  for (const auto& [code, fallback] : kFallbacks) {
    if (code == language) languages.emplace_back(fallback);
  }
  return languages;
}

const std::vector<std::string>& GetPreferredLanguages() {
  static const std::vector<std::string> kLanguages = [] {
    const std::vector<std::string> system = GetSystemLanguages();
    return WithFallback(system.empty() ? "" : system.front());
  }();
  return kLanguages;
}

}  // namespace Common
