#pragma once

#include <string>
#include <string_view>
#include <vector>

// Which language the user wants. A language code is a text such as "de", "pt_BR" or "zh_TW".
namespace Common {

inline constexpr char kEnglishLanguage[] = "en";

// The language code of a locale name such as "de_DE.UTF-8". Empty for null and for a name of less than two letters.
std::string NormalizeLocaleName(const char* name);

// The code of the locale that `language_file` names, or else LANG. No code at all when neither names one.
std::vector<std::string> GetSystemLanguages(const char* language_file = "/etc/i18n");

// `language`, and behind it the one that stands in for it, if there is one. English for the empty code.
std::vector<std::string> WithFallback(std::string_view language);

// The system's language with its fallback, as they were at the first call. Safe from any thread.
const std::vector<std::string>& GetPreferredLanguages();

}  // namespace Common
