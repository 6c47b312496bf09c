// The language the program speaks to its user, and its texts in both languages: Russian, the
// program's own, and English.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace idcalc {

enum class Language { Russian, English };

// A text a user reads, in both languages. The Russian is the program's own wording (the texts the
// windows and tools have always shown); the English is its translation.
struct Phrase {
  std::string_view russian;
  std::string_view english;
};

// A text the same in both languages: a symbol ("t₂", "Q"), a sign ("%").
constexpr Phrase Unchanged(std::string_view text) {
  return {text, text};
}

constexpr std::string_view In(Language language, const Phrase& phrase) {
  return language == Language::English ? phrase.english : phrase.russian;
}

// The language of the texts that the layers below the windows write for a user: the reports, the
// chain's table, the refusals, the file errors. Russian until set; set once at start-up, before
// any thread calculates.
Language CurrentLanguage();
void SetLanguage(Language language);

// The phrase in the current language.
std::string_view Say(const Phrase& phrase);

// The pattern with "%1" … "%9" replaced by the arguments, in one pass (an argument's own "%2"
// stays as it is); a number with no argument stays too.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> arguments);

// The tags of the command line's --lang and of the settings: "ru", "en".
std::optional<Language> LanguageFromTag(std::string_view tag);
std::string_view LanguageTag(Language language);

// The language of a messages locale ("en_US.UTF-8", "ru_RU", "C", Windows' "en-GB"): English for
// "en" and every "en_…", "en-…", "en.…" or "en@…"; Russian for every other, "C" and "POSIX"
// included.
Language LanguageOfLocale(std::string_view locale);

// The messages locale by the POSIX order: LC_ALL, else LC_MESSAGES, else LANG, the first that is
// set and not empty; when none is, "" on POSIX systems and the user's display language on Windows
// (its locale name, "en-US", "ru-RU").
std::string_view MessagesLocale();
// Its language (Russian when none is set).
Language LanguageOfEnvironment();

}  // namespace idcalc
