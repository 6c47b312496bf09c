// The program in Russian, by a Russian locale and by "C", as it always was: the specified texts
// byte for byte, and no English translation anywhere a walk through every window reaches.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>

#include "app/program_language.h"
#include "core/language.h"
#include "core/number_text.h"
#include "tests/ui/visible_texts.h"
#include "tests/ui/window_test.h"
#include "translations/translations.h"
#include "ui/document/settings.h"
#include "ui/language_menu.h"
#include "ui/spravka/spravka.h"

namespace idcalc::test {

namespace {

// The English of translations/idcalc_en.ts that a Russian window must never show: each
// translation that differs from its source, cut at its place markers and accelerators, in pieces
// long enough to mean something (at least two words).
QStringList EnglishPieces() {
  QFile file(QStringLiteral(IDCALC_SOURCE_DIR "/translations/idcalc_en.ts"));
  if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read the translation");
  QXmlStreamReader xml(&file);
  QString source;
  QStringList pieces;
  static const QRegularExpression markers(QStringLiteral("%\\d|&|\\[\\*\\]|\\n"));
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.name() == QLatin1String("source")) source = xml.readElementText();
    if (xml.name() != QLatin1String("translation")) continue;
    const QString translation = xml.readElementText();
    if (translation == source) continue;
    for (const QString& piece : translation.split(markers, Qt::SkipEmptyParts))
      if (piece.trimmed().count(QLatin1Char(' ')) >= 1 && piece.trimmed().size() >= 8 &&
          !pieces.contains(piece.trimmed()))
        pieces.append(piece.trimmed());
  }
  return pieces;
}

}  // namespace

class RussianTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    ClearMessagesLocale();
    StoreLanguageChoice(std::nullopt);
    StoreModel(Model());
    SetDecimalSeparator(".");
    QVERIFY(folder_.isValid());
  }
  void cleanup() {
    guard_.reset();
    windows_.reset();
    RemoveTranslations();
  }

  void asItAlwaysWas_data() {
    QTest::addColumn<QByteArray>("lang");
    QTest::newRow("ru_RU") << QByteArray("ru_RU.UTF-8");
    QTest::newRow("C") << QByteArray("C");
    QTest::newRow("unset") << QByteArray();
  }
  void asItAlwaysWas() {
    QFETCH(QByteArray, lang);
    if (!lang.isEmpty()) qputenv("LANG", lang);
    InstallProgramLanguage();
    QCOMPARE(CurrentLanguage(), Language::Russian);
    guard_ = std::make_unique<ModalGuard>();
    windows_ = std::make_unique<Windows>();
    FixedChainFiles* chainFiles =
        CancelEveryDialog(folder_.filePath(QStringLiteral("cancelled.pdf")));
    chainFiles->open = folder_.filePath(QStringLiteral("winter.idchain.json"));
    QFile::remove(chainFiles->open);
    QVERIFY(QFile::copy(QStringLiteral(IDCALC_SOURCE_DIR "/examples/winter.idchain.json"),
                        chainFiles->open));

    // The chooser's and the calculation window's specified texts.
    Form2->show();
    QCOMPARE(Form2->windowTitle(), QStringLiteral("Выбор типа исходных данных"));
    const char* buttons[] = {
        "Влагосодержание (г/кГ) и Энтальпия (кДж/кГ)", "Температура (°C) и Энтальпия (кДж/кГ)",
        "Температура (°C) и относительная влажность (%)",
        "Температура (°C) и Влагосодержание (г/кГ)", "Температура воздуха и мокрого термометра"};
    for (int type = 1; type <= 5; ++type)
      QCOMPARE(ChooserButton(type)->text(), QString::fromUtf8(buttons[type - 1]));
    QCOMPARE(Form2->ui.Button6->text(), QStringLiteral("Выход"));
    const char* captions[][4] = {
        {"Влагосодержание", "г/кГ", "Энтальпия", "кДж/кГ"},
        {"Температура", "°С", "Энтальпия", "кДж/кГ"},
        {"Температура", "°С", "Относительная влажность", "%"},
        {"Температура", "°С", "Влагосодержание", "г/кГ"},
        {"Температура воздуха", "°С", "Температура мокрого термометра", "°С"}};
    TextWatcher watcher;
    for (int type = 1; type <= 5; ++type) {
      ChooserButton(type)->click();
      QCOMPARE(Form1->ui.LbHeader1->text(), QString::fromUtf8(captions[type - 1][0]));
      QCOMPARE(Form1->ui.LbFooter1->text(), QString::fromUtf8(captions[type - 1][1]));
      QCOMPARE(Form1->ui.LbHeader2->text(), QString::fromUtf8(captions[type - 1][2]));
      QCOMPARE(Form1->ui.LbFooter2->text(), QString::fromUtf8(captions[type - 1][3]));
    }
    QCOMPARE(Form1->windowTitle(), QStringLiteral("I-d Диаграмма"));
    QCOMPARE(Form1->ui.Label5->text(), QStringLiteral("Параметры воздуха по  I-D диаграмме :"));
    QCOMPARE(Form1->ui.Label2->text(), QStringLiteral("Барометрическое давление"));
    QCOMPARE(Form1->ui.Button1->text(), QStringLiteral("Выход"));
    QCOMPARE(Form1->ui.Button2->text(), QStringLiteral("Расчет"));
    QCOMPARE(Form1->ui.Button3->text(), QStringLiteral("Печать"));
    QCOMPARE(Form1->ui.N1->title(), QStringLiteral("&Файл"));
    QCOMPARE(Form1->ui.N5->text(), QStringLiteral("&О программе"));

    // The report and the result lines, Latin C and all.
    Form1->FormShow();
    Calculate(3, QStringLiteral("25"), QStringLiteral("60"), QStringLiteral("99000"));
    QCOMPARE(Form1->ui.LbResult->text(),
             QStringLiteral("ТЕМПЕРАТУРА ВОЗДУХА, °C,            t= 25\n"
                            "ВЛАГОСОДЕРЖАНИЕ , г/кГ,              d= 12.5821\n"
                            "ЭНТАЛЬПИЯ, кДж/кГ,                       I=  57.1598\n"
                            "ОТНОСИТЕЛЬНАЯ ВЛАЖНОСТЬ,%,      F= 60"));
    QCOMPARE(Form1->ui.Label4->text(),
             QStringLiteral("ТЕМПЕРАТУРА МОКРОГО ТЕРМОМЕТРА,°C,          t=  19.8158"));
    QCOMPARE(Form1->ui.Label1->text(),
             QStringLiteral("ТЕМПЕРАТУРА ТОЧКИ РОСЫ,°C,          t=  18.084"));
    Form1->FormShow();
    Calculate(3, QStringLiteral("-10"), QStringLiteral("80"), QStringLiteral("101325"));
    QCOMPARE(Form1->ui.Label4->text(), QStringLiteral("ТЕМПЕРАТУРА МОКРОГО ТЕРМОМЕТРА < 0 !!!"));
    QCOMPARE(Form1->ui.Label1->text(), QStringLiteral("ТЕМПЕРАТУРА ТОЧКИ РОСЫ < 0 !!!"));
    // A refusal of the tables in the error box, and a conversion's spec'd English.
    Form1->FormShow();
    Calculate(3, QStringLiteral("x"), QStringLiteral("60"), QStringLiteral("99000"));
    QList<ModalRecord> boxes = guard_->Take();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, QStringLiteral("'x' is not a valid floating point value."));

    // About.
    guard_->OnNext([](QWidget* about) {
      QCOMPARE(about->windowTitle(), QStringLiteral("О программе"));
      const QStringList labels = [&] {
        QStringList texts;
        for (const QLabel* label : about->findChildren<QLabel*>()) texts << label->text();
        return texts;
      }();
      for (const char* text : {"Разработчики :", "При содействии :", "Справки по тел.:"})
        QVERIFY2(labels.contains(QString::fromUtf8(text)), text);
      QVERIFY(std::any_of(labels.begin(), labels.end(), [](const QString& t) {
        return t.startsWith(QStringLiteral("Версия : "));
      }));
    });
    Form1->ui.N5->trigger();

    // Then everything else, walked: no English translation shows anywhere.
    Form4->Bring();
    Control<QAction>(Form4, "N8")->trigger();
    QCOMPARE(Form4->Chain().chain.states.size(), std::size_t(5));
    Control<QListWidget>(Form4, "ListChain")->setCurrentRow(3);
    chainFiles->open.clear();
    QList<QAction*> entries;
    for (QWidget* window : QApplication::topLevelWidgets())
      for (QAction* action : window->findChildren<QAction*>())
        if (!action->isSeparator() && !action->menu() && !entries.contains(action) &&
            action->objectName() != QLatin1String("NLanguageEnglish"))
          entries.append(action);
    for (QAction* action : entries) action->trigger();
    watcher.Collect(ShowHelp());
    watcher.CollectEveryWindow();
    guard_->Take();

    const QStringList english = EnglishPieces();
    QVERIFY(english.size() > 100);
    QStringList leaks;
    for (const VisibleText& t : watcher.texts)
      for (const QString& piece : english)
        if (t.text.contains(piece)) leaks << t.where + QStringLiteral(": ") + piece;
    leaks.removeDuplicates();
    QVERIFY2(leaks.isEmpty(), qPrintable(leaks.join(QLatin1Char('\n'))));
  }

 private:
  QTemporaryDir folder_;
  std::unique_ptr<ModalGuard> guard_;
  std::unique_ptr<Windows> windows_;
};

}  // namespace idcalc::test

IDCALC_WINDOW_TEST_MAIN(idcalc::test::RussianTest)
#include "russian_test.moc"
