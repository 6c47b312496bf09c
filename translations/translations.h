// The texts of the windows and the diagram in the program's language: its English translation
// (idcalc_en.ts, compiled into the program) and Qt's own texts for its dialogs.
#pragma once

#include "core/language.h"

namespace idcalc {

// Installs, on the application object that must exist, the translators for `language`: in English
// the program's English texts; in Russian, when `qtInRussian`, Qt's own Russian texts (the print
// dialog, the buttons of message boxes) where Qt's translations are installed (without them Qt's
// dialogs stay in English, which is no error). Also sets the language of the layers below the
// windows (core/language.h SetLanguage). Returns false when the English texts could not be
// loaded, which a build that compiled them in never does.
bool InstallTranslations(Language language, bool qtInRussian);

// Removes the translators InstallTranslations installed, and speaks Russian again: the texts made
// afterwards are the sources' own.
void RemoveTranslations();

}  // namespace idcalc
