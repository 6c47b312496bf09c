// The program's language: chosen by the locale or in "Язык / Language", remembered, and installed
// at start-up with Qt's own texts to match.
#include "core/language.h"

#include <QAction>
#include <QFile>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>

#include "app/program_language.h"
#include "tests/ui/window_test.h"
#include "translations/translations.h"
#include "ui/document/settings.h"
#include "ui/language_menu.h"

namespace idcalc::test {

namespace {

QString StoredTag() {
  return Settings().value(QStringLiteral("interface/language")).toString();
}

QAction* LanguageItem(QWidget* window, const char* name) {
  auto* menu = Control<QMenu>(window, "NLanguage");
  Q_EMIT menu->aboutToShow();
  return Control<QAction>(menu, name);
}

}  // namespace

class LanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    ClearMessagesLocale();
    StoreLanguageChoice(std::nullopt);
    guard_ = std::make_unique<ModalGuard>();
  }
  void cleanup() {
    guard_->Verify();
    windows_.reset();
    guard_.reset();
    RemoveTranslations();
    StoreLanguageChoice(std::nullopt);
  }

  // The locale decides until the user chooses; "Язык системы" hands it back to the locale.
  void choiceOverLocale_data() {
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lcMessages");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<bool>("english");
    QTest::newRow("en_US by LANG")
        << QByteArray() << QByteArray() << QByteArray("en_US.UTF-8") << true;
    QTest::newRow("LC_MESSAGES before LANG")
        << QByteArray() << QByteArray("en_GB.UTF-8") << QByteArray("ru_RU.UTF-8") << true;
    QTest::newRow("LC_ALL before both") << QByteArray("ru_RU.UTF-8") << QByteArray("en_GB.UTF-8")
                                        << QByteArray("en_US.UTF-8") << false;
    QTest::newRow("C") << QByteArray() << QByteArray() << QByteArray("C") << false;
    QTest::newRow("de_DE") << QByteArray() << QByteArray() << QByteArray("de_DE.UTF-8") << false;
    QTest::newRow("none") << QByteArray() << QByteArray() << QByteArray() << false;
  }
  void choiceOverLocale() {
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lcMessages);
    QFETCH(QByteArray, lang);
    QFETCH(bool, english);
    if (!lcAll.isEmpty()) qputenv("LC_ALL", lcAll);
    if (!lcMessages.isEmpty()) qputenv("LC_MESSAGES", lcMessages);
    if (!lang.isEmpty()) qputenv("LANG", lang);
    const Language byLocale = english ? Language::English : Language::Russian;
    const Language other = english ? Language::Russian : Language::English;
    QCOMPARE(ChosenLanguage().language, byLocale);
    QVERIFY(!ChosenLanguage().chosen);
    StoreLanguageChoice(other);
    QCOMPARE(ChosenLanguage().language, other);
    QVERIFY(ChosenLanguage().chosen);
    StoreLanguageChoice(std::nullopt);
    QCOMPARE(ChosenLanguage().language, byLocale);
  }

  // Both windows with a menu offer the choice; it is stored at once, shown checked in the other
  // window's menu, and takes effect at the next start, which a message says in the new language.
  void menuStoresTheChoice() {
    windows_ = std::make_unique<Windows>();
    for (QWidget* window : {static_cast<QWidget*>(Form1), static_cast<QWidget*>(Form4)}) {
      auto* menu = Control<QMenu>(window, "NLanguage");
      QCOMPARE(menu->title(), QStringLiteral("&Язык / Language"));
      QCOMPARE(menu->accessibleName(), QStringLiteral("Язык / Language"));
      QVERIFY(LanguageItem(window, "NLanguageSystem")->isChecked());
      QCOMPARE(LanguageItem(window, "NLanguageRussian")->text(), QStringLiteral("Русский"));
      QCOMPARE(LanguageItem(window, "NLanguageEnglish")->text(), QStringLiteral("English"));
    }
    // In the calculation window's menu right before "О программе".
    const QList<QAction*> top = Form1->ui.MainMenu1->actions();
    const qsizetype about = top.indexOf(Form1->ui.N5);
    QVERIFY(about > 0);
    QCOMPARE(top[about - 1]->menu()->objectName(), QStringLiteral("NLanguage"));

    LanguageItem(Form1, "NLanguageEnglish")->trigger();
    QCOMPARE(StoredTag(), QStringLiteral("en"));
    const QList<ModalRecord> boxes = guard_->Take();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].objectName, QStringLiteral("LanguageNextStart"));
    QCOMPARE(boxes[0].text, QStringLiteral("The program will speak English from its next start."));
    QVERIFY(LanguageItem(Form4, "NLanguageEnglish")->isChecked());
    QCOMPARE(CurrentLanguage(), Language::Russian);  // until the next start

    // Back to the language it speaks: nothing changes at the next start, so nothing is said.
    LanguageItem(Form4, "NLanguageRussian")->trigger();
    QCOMPARE(StoredTag(), QStringLiteral("ru"));
    QCOMPARE(guard_->Take().size(), 0);
    LanguageItem(Form4, "NLanguageSystem")->trigger();
    QVERIFY(StoredTag().isEmpty());
    QVERIFY(LanguageItem(Form1, "NLanguageSystem")->isChecked());
    QCOMPARE(guard_->Take().size(), 0);
  }

  // Start-up in English: the windows' own texts in English, the layers below them too.
  void startsInEnglish() {
    qputenv("LANG", "en_US.UTF-8");
    InstallProgramLanguage();
    QCOMPARE(CurrentLanguage(), Language::English);
    windows_ = std::make_unique<Windows>();
    QCOMPARE(Form2->windowTitle(), QStringLiteral("Choose the known pair"));
    QCOMPARE(Form2->ui.Button6->text(), QStringLiteral("Exit"));
    QCOMPARE(Control<QMenu>(Form1, "NLanguage")->title(), QStringLiteral("Язык / &Language"));
  }

  // Qt's own dialogs speak Russian where the user asked for Russian: by a Russian locale or by
  // the menu; with C, or another locale, they keep their English, as they always have.
  void qtDialogsFollowTheLanguage_data() {
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("ru_RU") << QByteArray("ru_RU.UTF-8") << QString() << "Отмена";
    QTest::newRow("C") << QByteArray("C") << QString() << "Cancel";
    QTest::newRow("de_DE") << QByteArray("de_DE.UTF-8") << QString() << "Cancel";
    QTest::newRow("Russian chosen under en_US") << QByteArray("en_US.UTF-8") << "ru"
                                                << "Отмена";
    QTest::newRow("en_US") << QByteArray("en_US.UTF-8") << QString() << "Cancel";
  }
  void qtDialogsFollowTheLanguage() {
    QFETCH(QByteArray, lang);
    QFETCH(QString, stored);
    QFETCH(QString, cancel);
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                       QStringLiteral("/qtbase_ru.qm")))
      QSKIP("Qt's translations are not installed (qt6-translations-l10n)");
    qputenv("LANG", lang);
    if (!stored.isEmpty()) StoreLanguageChoice(LanguageFromTag(stored.toStdString()));
    InstallProgramLanguage();
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
  }

 private:
  std::unique_ptr<ModalGuard> guard_;
  std::unique_ptr<Windows> windows_;
};

}  // namespace idcalc::test

IDCALC_WINDOW_TEST_MAIN(idcalc::test::LanguageTest)
#include "language_test.moc"
