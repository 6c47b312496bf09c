// Qt's own dialogs (print dialog, message box buttons) in Russian for a Russian locale.
#pragma once

class QApplication;

namespace idcalc {

// Installs Qt's Russian translation when the locale is Russian and Qt's translations are
// installed; without them Qt's dialogs stay in English, which is no error.
void InstallQtTranslations(QApplication& app);

}  // namespace idcalc
