// The current language, the phrases' choice and the locale's language.
#include "core/language.h"

#include <atomic>
#include <cstdlib>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

namespace idcalc {
namespace {

std::atomic<Language> g_language{Language::Russian};

}  // namespace

Language CurrentLanguage() {
  return g_language.load(std::memory_order_relaxed);
}

void SetLanguage(Language language) {
  g_language.store(language, std::memory_order_relaxed);
}

std::string_view Say(const Phrase& phrase) {
  return In(CurrentLanguage(), phrase);
}

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
  std::string text;
  text.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      const std::size_t n = static_cast<std::size_t>(pattern[i + 1] - '1');
      if (n < arguments.size()) {
        text += arguments.begin()[n];
        ++i;
        continue;
      }
    }
    text += c;
  }
  return text;
}

std::optional<Language> LanguageFromTag(std::string_view tag) {
  if (tag == "ru") return Language::Russian;
  if (tag == "en") return Language::English;
  return std::nullopt;
}

std::string_view LanguageTag(Language language) {
  return language == Language::English ? "en" : "ru";
}

Language LanguageOfLocale(std::string_view locale) {
  if (!locale.starts_with("en")) return Language::Russian;
  if (locale.size() == 2) return Language::English;
  const char next = locale[2];
  return next == '_' || next == '-' || next == '.' || next == '@' ? Language::English
                                                                  : Language::Russian;
}

#ifdef _WIN32
std::string DisplayLanguageName() {
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
  const LCID id = MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT);
  if (LCIDToLocaleName(id, name, LOCALE_NAME_MAX_LENGTH, 0) <= 0) return {};
  std::string ascii;  // locale names are ASCII letters, digits and hyphens
  for (const wchar_t* c = name; *c != L'\0'; ++c) ascii.push_back(*c < 0x80 ? char(*c) : '?');
  return ascii;
}
#endif

std::string_view MessagesLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return value;
  }
#ifdef _WIN32
  // Windows sets none of them for its programs: the user's display language is what the
  // messages locale is elsewhere.
  static const std::string display = DisplayLanguageName();
  return display;
#else
  return {};
#endif
}

Language LanguageOfEnvironment() {
  return LanguageOfLocale(MessagesLocale());
}

}  // namespace idcalc
