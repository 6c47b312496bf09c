// The language the program speaks: the user's choice in the menu "Язык / Language", kept in the
// settings, or else the locale's.
#pragma once

#include <optional>

#include "core/language.h"

class QMenuBar;
class QAction;
class QMenu;

namespace idcalc {

// The language of this run: the stored choice, or the messages locale's (LC_ALL, LC_MESSAGES,
// LANG: English for en_*, Russian for every other, C included).
struct LanguageChoice {
  Language language = Language::Russian;
  bool chosen = false;  // the user chose it in the menu
};
LanguageChoice ChosenLanguage();

// Stores the choice for the next start ("interface/language": "ru", "en"); none follows the
// locale again.
void StoreLanguageChoice(std::optional<Language> language);

// The menu "Язык / Language", named in both languages so that a user who reads only one of them
// finds it: the system's language, "Русский", "English". A choice is stored and takes effect at
// the next start, which a message says in the language chosen. Inserted before `before` (appended
// when null).
QMenu* AddLanguageMenu(QMenuBar* bar, QAction* before = nullptr);

}  // namespace idcalc
