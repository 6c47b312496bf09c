// Loading Qt's Russian translation.
#include "app/qt_translations.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace idcalc {

void InstallQtTranslations(QApplication& app) {
  if (QLocale::system().language() != QLocale::Russian) return;
  auto* translator = new QTranslator(&app);
  if (translator->load(QStringLiteral("qtbase_ru"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

}  // namespace idcalc
