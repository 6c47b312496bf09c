// The language menu and the stored choice.
#include "ui/language_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <tuple>

#include "ui/document/settings.h"

namespace idcalc {
namespace {

const QString kKey = QStringLiteral("interface/language");

std::optional<Language> StoredLanguage() {
  const QByteArray tag = Settings().value(kKey).toString().toLatin1();
  return LanguageFromTag(std::string_view(tag.constData(), static_cast<std::size_t>(tag.size())));
}

// Said in the language the user has just chosen, which is the one they read.
constexpr Phrase kNextStart{"Программа будет говорить по-русски со следующего запуска.",
                            "The program will speak English from its next start."};

QString Text(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

void Choose(std::optional<Language> language, QWidget* parent) {
  StoreLanguageChoice(language);
  const Language next = language.value_or(LanguageOfEnvironment());
  if (next == CurrentLanguage()) return;
  QMessageBox box(QMessageBox::Information, QStringLiteral("Язык / Language"),
                  Text(In(next, kNextStart)), QMessageBox::Ok, parent);
  box.setObjectName(QStringLiteral("LanguageNextStart"));
  box.exec();
}

}  // namespace

LanguageChoice ChosenLanguage() {
  if (const std::optional<Language> stored = StoredLanguage()) return {*stored, true};
  return {LanguageOfEnvironment(), false};
}

void StoreLanguageChoice(std::optional<Language> language) {
  QSettings settings = Settings();
  if (language) {
    const std::string_view tag = LanguageTag(*language);
    settings.setValue(kKey, QString::fromLatin1(tag.data(), static_cast<qsizetype>(tag.size())));
  } else {
    settings.remove(kKey);
  }
}

QMenu* AddLanguageMenu(QMenuBar* bar, QAction* before) {
  auto* menu = new QMenu(QCoreApplication::translate("LanguageMenu", "&Язык / Language"), bar);
  menu->setObjectName(QStringLiteral("NLanguage"));
  menu->setAccessibleName(QStringLiteral("Язык / Language"));
  bar->insertMenu(before, menu);
  auto* group = new QActionGroup(menu);
  QAction* system = nullptr;
  QAction* russian = nullptr;
  QAction* english = nullptr;
  for (const auto& [action, text, name, language] :
       {std::tuple{&system, QCoreApplication::translate("LanguageMenu", "Язык системы"),
                   "NLanguageSystem", std::optional<Language>()},
        std::tuple{&russian, QStringLiteral("Русский"), "NLanguageRussian",
                   std::optional<Language>(Language::Russian)},
        std::tuple{&english, QStringLiteral("English"), "NLanguageEnglish",
                   std::optional<Language>(Language::English)}}) {
    *action = menu->addAction(text);
    (*action)->setObjectName(QString::fromLatin1(name));
    (*action)->setCheckable(true);
    group->addAction(*action);
    const std::optional<Language> chosen = language;
    QObject::connect(*action, &QAction::triggered, menu,
                     [chosen, bar] { Choose(chosen, bar->window()); });
  }
  const auto check = [system, russian, english] {
    const std::optional<Language> stored = StoredLanguage();
    (!stored ? system : *stored == Language::English ? english : russian)->setChecked(true);
  };
  check();
  // Another window's menu may have changed the choice since.
  QObject::connect(menu, &QMenu::aboutToShow, menu, check);
  return menu;
}

}  // namespace idcalc
