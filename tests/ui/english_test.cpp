// The program in English, as a new user meets it: every window and dialog, every menu entry, the
// diagram, its pages, the chain's table, the copies and the help show no Cyrillic letter, but for
// the language menu's own names ("Язык / Language", "Русский").
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>

#include "app/program_language.h"
#include "core/language.h"
#include "core/number_text.h"
#include "render/diagram_painter.h"
#include "render/title_block.h"
#include "tests/ui/help_links.h"
#include "tests/ui/visible_texts.h"
#include "tests/ui/window_test.h"
#include "translations/translations.h"
#include "ui/document/settings.h"
#include "ui/language_menu.h"
#include "ui/spravka/spravka.h"

namespace idcalc::test {

namespace {

const QString kEveryKind = QStringLiteral(IDCALC_SOURCE_DIR "/tests/ui/every-kind-en.idchain.json");

// The texts that name the languages in their own: the one place Cyrillic belongs in English.
QString WithoutLanguageNames(QString text) {
  // The menu bar paints its title in pieces around the underlined letter: "Язык / " first.
  for (const char* own :
       {"&Язык / Language", "Язык / &Language", "Язык / Language", "Язык / ", "Русский"})
    text.remove(QString::fromUtf8(own));
  return text;
}

bool HasCyrillic(const QString& text) {
  static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
  return cyrillic.match(text).hasMatch();
}

QStringList Faults(const QList<VisibleText>& texts) {
  QStringList faults;
  for (const VisibleText& t : texts)
    if (HasCyrillic(WithoutLanguageNames(t.text))) {
      const QString fault = t.where + QStringLiteral(": ") + t.text.left(200);
      if (!faults.contains(fault)) faults.append(fault);
    }
  return faults;
}

}  // namespace

class EnglishTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES"}) qunsetenv(name);
    qputenv("LANG", "en_US.UTF-8");
    StoreLanguageChoice(std::nullopt);
    StoreModel(Model());
    InstallProgramLanguage();
    SetDecimalSeparator(".");
    QVERIFY(folder_.isValid());
    guard_ = std::make_unique<ModalGuard>();
    windows_ = std::make_unique<Windows>();
    files_ = CancelEveryDialog(folder_.filePath(QStringLiteral("cancelled.pdf")));
  }
  void cleanup() {
    guard_->Take();
    windows_.reset();
    guard_.reset();
    RemoveTranslations();
  }

  // Every window and dialog the program opens, in every state a walk through it reaches.
  void noCyrillicInAnyWindow() {
    TextWatcher watcher;
    Form2->show();
    // Every pair, a refusal that names the other model, the physical model's frost point and dry
    // air.
    const char* pairs[][3] = {{"10", "40", "101325"}, {"25", "50", "101325"},
                              {"25", "60", "99000"},  {"25", "10", "101325"},
                              {"25", "20", "101325"}, {"60", "60", "99000"}};
    for (int i = 0; i < 6; ++i) {
      Calculate(i < 5 ? i + 1 : 3, QString::fromLatin1(pairs[i][0]),
                QString::fromLatin1(pairs[i][1]), QString::fromLatin1(pairs[i][2]));
      watcher.Collect(Form1);
    }
    Control<QAction>(Form1, "NModelAshrae")->trigger();
    for (const auto& [type, first, second] :
         {std::tuple{3, "-26", "80"}, std::tuple{4, "20", "0"}, std::tuple{3, "25", "120"}}) {
      Form1->FormShow();
      Calculate(type, QString::fromLatin1(first), QString::fromLatin1(second),
                QStringLiteral("101325"));
      watcher.Collect(Form1);
    }
    Control<QAction>(Form1, "NModelTables")->trigger();
    Form1->ui.Button3->click();  // the print dialog's stand-in, cancelled
    Form1->ui.N5->trigger();     // About

    // The diagram window with a chain of every kind of process, in the user's Latin names.
    Form4->Bring();
    // A copy of its own: the walk's "Save" writes into the file opened.
    files_->open = folder_.filePath(QStringLiteral("every-kind.idchain.json"));
    QVERIFY(QFile::copy(kEveryKind, files_->open));
    Control<QAction>(Form4, "N8")->trigger();
    QCOMPARE(Form4->Chain().chain.states.size(), std::size_t(13));
    auto* list = Control<QListWidget>(Form4, "ListChain");
    auto* kinds = Control<QComboBox>(Form4, "CbKind");
    for (int row = 0; row < list->count(); ++row) {
      list->setCurrentRow(row);
      watcher.Collect(Form4);
    }
    for (int kind = 0; kind < kinds->count(); ++kind) {
      kinds->setCurrentIndex(kind);
      watcher.Collect(Form4);
    }
    auto* pairsBox = Control<QComboBox>(Form4, "CbInputType");
    for (int type = 0; type < pairsBox->count(); ++type) {
      kinds->setCurrentIndex(0);
      pairsBox->setCurrentIndex(type);
      watcher.Collect(Form4);
    }
    // Each add button and its editor; a refusal under the editor.
    for (QPushButton* add : Form4->findChildren<QPushButton*>(QRegularExpression("^BtAdd"))) {
      add->click();
      watcher.Collect(Form4);
      Control<QPushButton>(Form4, "BtCancel")->click();
    }
    Control<QPushButton>(Form4, "BtAddHeating")->click();
    Retype(Control<QLineEdit>(Form4, "EdHeatingT2"), QStringLiteral("-40"));
    Control<QPushButton>(Form4, "BtApply")->click();
    watcher.Collect(Form4);
    Control<QPushButton>(Form4, "BtCancel")->click();
    // The pages as printed and saved: the diagram with its title block, the legend, the table.
    render::DiagramScene page = Form4->Scene();
    const process::TitleBlock block = render::PageTitleBlock(Form4->Chain().chain.titleBlock);
    page.titleBlock = block;
    for (const QString& text : PaintedTexts(
             [&](QPainter& p) { render::PaintDiagram(p, QRectF(0, 0, 1600, 1130), page); }))
      watcher.texts.append({QStringLiteral("page"), text});

    // A changed chain, so that what would close it asks first; the question is answered by
    // keeping it.
    AddGiven(QStringLiteral("Z"), 3, QStringLiteral("20"), QStringLiteral("50"));
    guard_->OnNext([](QWidget* box) {
      if (auto* question = qobject_cast<QMessageBox*>(box))
        if (QAbstractButton* cancel = question->button(QMessageBox::Cancel)) cancel->click();
    });
    Control<QAction>(Form4, "N7")->trigger();
    // Every menu entry of every window once, the dialogs it opens collected as they open; the
    // language that speaks Russian aside, whose message is the Russian's to read.
    files_->csv = folder_.filePath(QStringLiteral("table.csv"));
    QList<QAction*> entries;
    for (QWidget* window : QApplication::topLevelWidgets())
      for (QAction* action : window->findChildren<QAction*>())
        if (!action->isSeparator() && !action->menu() && !entries.contains(action) &&
            action->objectName() != QLatin1String("NLanguageRussian"))
          entries.append(action);
    for (QAction* action : entries) {
      guard_->OnNext([](QWidget* box) {
        // A changed chain is kept: the question is answered by keeping it open.
        if (auto* question = qobject_cast<QMessageBox*>(box))
          if (QAbstractButton* cancel = question->button(QMessageBox::Cancel)) cancel->click();
      });
      action->trigger();
    }
    // The removal's question and the help, the copies and the CSV file.
    Form4->Bring();
    list->setCurrentRow(0);
    Control<QPushButton>(Form4, "BtRemove")->click();
    watcher.Collect(ShowHelp(tr("Окно диаграммы")));
    Control<QAction>(Form4, "ActCopyTable")->trigger();
    watcher.texts.append({QStringLiteral("clipboard"), QGuiApplication::clipboard()->text()});
    Form1->Bring();
    Calculate(3, QStringLiteral("25"), QStringLiteral("60"), QStringLiteral("99000"));
    Control<QAction>(Form1, "ActCopyResults")->trigger();
    watcher.texts.append({QStringLiteral("clipboard"), QGuiApplication::clipboard()->text()});
    Form4->Bring();
    Control<QAction>(Form4, "N10")->trigger();
    QFile csv(files_->csv);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    watcher.texts.append({QStringLiteral("CSV"), QString::fromUtf8(csv.readAll())});
    watcher.CollectEveryWindow();

    // The walk saw what it is meant to see.
    for (const char* window :
         {"idcalc::TForm2 \"TForm2\"", "idcalc::TForm1 \"TForm1\"", "idcalc::TForm3 \"TForm3\"",
          "idcalc::TForm4 \"TForm4\"", "idcalc::TForm5 \"TForm5\"", "QDialog \"TitleBlockDialog\"",
          "QDialog \"ZonesDialog\"", "QMessageBox \"ErrorBox\"", "QMessageBox \"RemoveStateBox\"",
          "QMessageBox \"CloseChainBox\""})
      QVERIFY2(watcher.windows.contains(QString::fromLatin1(window)),
               qPrintable(QString::fromLatin1(window) + QStringLiteral(" not walked; walked: ") +
                          watcher.windows.join(QStringLiteral(", "))));
    // And it read English where the program writes: the diagram's title, the report, the legend.
    const auto has = [&](const QString& text) {
      return std::any_of(watcher.texts.begin(), watcher.texts.end(),
                         [&](const VisibleText& t) { return t.text.contains(text); });
    };
    for (const char* english :
         {"Mollier (h-x) diagram of moist air", "AIR TEMPERATURE, °C", "Moisture content x, g/kg",
          "Isenthalps h (I on the I-d diagram)", "Heat and moisture recovery", "Cooling coil",
          "Title block", "Project", "Comfort zone", "DEW POINT (FROST POINT)",
          "NO DEW POINT: DRY AIR", "Temperature outside the range of the I-d diagram",
          "idcalc user manual"})
      QVERIFY2(has(QString::fromUtf8(english)), english);

    const QStringList faults = Faults(watcher.texts);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
  }

  // The English manual's links, clicked: its contents, the tools' and the library's documents,
  // the README, the Russian manual, each at its heading, and theirs in turn.
  void everyLinkOfTheHelpLeadsToItsPage() {
    Form2->show();
    FollowEveryLink(ShowHelp()->Browser());
  }

 private:
  QTemporaryDir folder_;
  std::unique_ptr<ModalGuard> guard_;
  std::unique_ptr<Windows> windows_;
  FixedChainFiles* files_ = nullptr;
};

}  // namespace idcalc::test

IDCALC_WINDOW_TEST_MAIN(idcalc::test::EnglishTest)
#include "english_test.moc"
