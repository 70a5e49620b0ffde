#include "resource/languages.h"

#include <gmock/gmock.h>

#include "resource/language_change.h"
#include "support/sandbox.h"

namespace Testing {
namespace {

using Languages = std::vector<std::string>;

TEST(Languages, ALocaleGivesItsLanguageAndTheFallback) {
  const std::pair<const char*, Languages> cases[] = {
      {nullptr, {"en"}},
      {"C", {"en"}},
      {"de_DE.UTF-8", {"de"}},
      {"en_UK", {"en_GB"}},
      {"es_ES.UTF-8", {"es", "es_ES"}},
      {"es_MX", {"es_MX"}},
      {"pt_BR", {"pt_BR", "pt"}},
      {"pt_br", {"pt"}},
      {"zh_CN", {"zh"}},
      {"zh_HK.UTF-8", {"zh_TW", "zh"}},
      {"zh_Hant_CN", {"zh_TW", "zh"}},
  };
  for (const auto& [locale, languages] : cases) {
    EXPECT_EQ(Common::WithFallback(Common::NormalizeLocaleName(locale)), languages);
  }
}

TEST(Languages, TheLanguageFileGoesBeforeTheEnvironment) {
  const struct {
    const char* file;
    const char* lang;
    Languages languages;
  } cases[] = {
      {"LANG=pt_BR.UTF-8\n", "fr", {"pt_BR"}},
      {"LANG=de", "fr", {"de"}},
      {"LANG=C", "fr", {"fr"}},
      {"LAN", "fr", {"fr"}},
      {nullptr, "fr", {"fr"}},
      {nullptr, "C", {""}},
      {nullptr, nullptr, {}},
  };
  for (const auto& [file, lang, languages] : cases) {
    const TempDir folder;
    if (file) WriteDiskFile(folder / "i18n", file);
    const ScopedEnv env("LANG", lang);
    EXPECT_EQ(Common::GetSystemLanguages((folder / "i18n").c_str()), languages);
  }
}

int runs = 0;

void CountAndRegisterAgain() {
  ++runs;
  Common::AddLanguageChangeCallback(CountAndRegisterAgain);
}

TEST(LanguageChange, ACallbackRunsOnceForEachRegistration) {
  runs = 0;
  for (const int expected : {1, 2}) {
    Common::AddLanguageChangeCallback(CountAndRegisterAgain);
    Common::AddLanguageChangeCallback(CountAndRegisterAgain);
    EXPECT_EQ(runs, expected);
    Common::RemoveLanguageChangeCallback(CountAndRegisterAgain);
  }
}

}  // namespace
}  // namespace Testing
