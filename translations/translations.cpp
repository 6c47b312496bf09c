// Loading the translators: the program's English from its resources, Qt's Russian from Qt's folder.
#include "translations/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>
#include <vector>

namespace idcalc {
namespace {

// Owned by the application object; removed from it by RemoveTranslations.
std::vector<QTranslator*> g_installed;

bool Install(const QString& name, const QString& folder) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(name, folder)) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  g_installed.push_back(translator);
  return true;
}

}  // namespace

bool InstallTranslations(Language language, bool qtInRussian) {
  SetLanguage(language);
  if (language == Language::English)
    return Install(QStringLiteral("idcalc_en"), QStringLiteral(":/translations"));
  if (qtInRussian)
    Install(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  return true;
}

void RemoveTranslations() {
  for (QTranslator* translator : g_installed) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
  g_installed.clear();
  SetLanguage(Language::Russian);
}

}  // namespace idcalc
