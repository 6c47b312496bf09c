// The program's language at start-up: its English or its own Russian, with Qt's dialogs to match.
#pragma once

namespace idcalc {

// The language chosen in "Язык / Language", or else the locale's (ui/language_menu.h), installed
// on the application object: the program's English texts, or Qt's Russian texts for its dialogs
// when the program speaks Russian by choice or by a Russian messages locale (ru_*); with "C" or
// another locale Qt's dialogs keep their English, as they always have.
void InstallProgramLanguage();

}  // namespace idcalc
