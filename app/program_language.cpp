// Installing the chosen language.
#include "app/program_language.h"

#include "translations/translations.h"
#include "ui/language_menu.h"

namespace idcalc {

void InstallProgramLanguage() {
  const LanguageChoice choice = ChosenLanguage();
  InstallTranslations(choice.language, choice.chosen || MessagesLocale().starts_with("ru"));
}

}  // namespace idcalc
