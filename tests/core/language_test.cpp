// The language: a locale's, the environment's by the POSIX order, the tags, and filling patterns.
#include "core/language.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

namespace idcalc {
namespace {

struct LocaleCase {
  const char* name;
  const char* locale;
  Language language;
};

const LocaleCase kLocales[] = {
    {"English_US_UTF8", "en_US.UTF-8", Language::English},
    {"English_GB", "en_GB", Language::English},
    {"English_bare", "en", Language::English},
    {"English_codeset", "en.UTF-8", Language::English},
    {"English_modifier", "en@quot", Language::English},
    {"English_Windows", "en-GB", Language::English},
    {"Russian_Windows", "ru-RU", Language::Russian},
    {"Russian", "ru_RU.UTF-8", Language::Russian},
    {"C", "C", Language::Russian},
    {"C_UTF8", "C.UTF-8", Language::Russian},
    {"POSIX", "POSIX", Language::Russian},
    {"German", "de_DE.UTF-8", Language::Russian},
    {"NotEnglishButStartsWithEn", "enx_US", Language::Russian},
    {"Empty", "", Language::Russian},
};

class LocaleLanguage : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleLanguage, EnglishOnlyForEnglishLocales) {
  EXPECT_EQ(LanguageOfLocale(GetParam().locale), GetParam().language);
}

INSTANTIATE_TEST_SUITE_P(Locales, LocaleLanguage, ::testing::ValuesIn(kLocales),
                         [](const auto& info) { return std::string(info.param.name); });

// Sets LC_ALL, LC_MESSAGES and LANG for the scope (nullptr unsets), and puts back what was there.
class Environment {
 public:
  Environment(const char* all, const char* messages, const char* lang) {
    for (int i = 0; i < 3; ++i) {
      const char* old = std::getenv(kNames[i]);
      old_[i] = old ? std::optional<std::string>(old) : std::nullopt;
      Set(kNames[i], i == 0 ? all : i == 1 ? messages : lang);
    }
  }
  ~Environment() {
    for (int i = 0; i < 3; ++i) Set(kNames[i], old_[i] ? old_[i]->c_str() : nullptr);
  }

 private:
  static void Set(const char* name, const char* value) {
#ifdef _WIN32
    _putenv_s(name, value ? value : "");  // an empty value removes the variable
#else
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
#endif
  }
  static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  std::optional<std::string> old_[3];
};

TEST(EnvironmentLanguage, LcAllThenLcMessagesThenLang) {
  {
    const Environment e("ru_RU.UTF-8", "en_US.UTF-8", "en_US.UTF-8");
    EXPECT_EQ(LanguageOfEnvironment(), Language::Russian);
  }
  {
    const Environment e(nullptr, "en_GB.UTF-8", "ru_RU.UTF-8");
    EXPECT_EQ(LanguageOfEnvironment(), Language::English);
  }
  {
    const Environment e("", "", "en_US.UTF-8");  // empty ones count as unset
    EXPECT_EQ(LanguageOfEnvironment(), Language::English);
  }
  {
    const Environment e(nullptr, nullptr, "C");
    EXPECT_EQ(LanguageOfEnvironment(), Language::Russian);
  }
  {
    // None set: Russian on POSIX systems; on Windows, which sets none of them, the user's
    // display language decides.
    const Environment e(nullptr, nullptr, nullptr);
#ifdef _WIN32
    const bool english = PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_ENGLISH;
    EXPECT_EQ(LanguageOfEnvironment(), english ? Language::English : Language::Russian);
    EXPECT_FALSE(MessagesLocale().empty());
#else
    EXPECT_EQ(LanguageOfEnvironment(), Language::Russian);
#endif
  }
}

TEST(LanguageTags, RoundTripAndRefuseOthers) {
  for (const Language l : {Language::Russian, Language::English})
    EXPECT_EQ(LanguageFromTag(LanguageTag(l)), l);
  EXPECT_EQ(LanguageFromTag("en"), Language::English);
  for (const char* tag : {"", "EN", "english", "ru_RU", "de"})
    EXPECT_EQ(LanguageFromTag(tag), std::nullopt) << tag;
}

TEST(Phrases, SaidInTheCurrentLanguage) {
  constexpr Phrase kHeating{"Нагрев", "Heating"};
  EXPECT_EQ(CurrentLanguage(), Language::Russian);  // until set
  EXPECT_EQ(Say(kHeating), "Нагрев");
  SetLanguage(Language::English);
  EXPECT_EQ(Say(kHeating), "Heating");
  SetLanguage(Language::Russian);
  EXPECT_EQ(Say(kHeating), "Нагрев");
}

TEST(Fill, ReplacesNumberedMarkersOnce) {
  EXPECT_EQ(Fill("%1: t₂ = %2 °C", {"Heating", "22"}), "Heating: t₂ = 22 °C");
  EXPECT_EQ(Fill("%2 after %1", {"a", "b"}), "b after a");
  // An argument's own marker is not filled again; markers with no argument and lone % stay.
  EXPECT_EQ(Fill("%1 and %2", {"%2", "x"}), "%2 and x");
  EXPECT_EQ(Fill("%3 of 100 %", {"a"}), "%3 of 100 %");
  EXPECT_EQ(Fill("", {"a"}), "");
}

}  // namespace
}  // namespace idcalc
