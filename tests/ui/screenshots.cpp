// Puts the real windows on the display, drives a typical calculation through them and saves a
// picture of each window, plus the printed page and the diagram's page as PDF files, then the
// diagram window with the shipped winter chain and its page with a title block, and the same in
// the physical model from −26 °C, the supply unit with its comfort zone, and the help window
// (scripts/screenshots.sh runs it).
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "app/application.h"
#include "app/decimal_separator.h"
#include "app/program_language.h"
#include "core/extended.h"
#include "core/language.h"
#include "core/number_text.h"
#include "tests/ui/window_test.h"
#include "ui/spravka/spravka.h"

namespace {

using namespace idcalc;

// In English the shipped chains with the Latin names of their states, and a title block typed in
// English; in Russian the Russian ones.
bool English() {
  return CurrentLanguage() == Language::English;
}

QString Example(const char* name) {
  return QStringLiteral(IDCALC_SOURCE_DIR "/examples/") + QString::fromLatin1(name) +
         (English() ? QStringLiteral("-en.idchain.json") : QStringLiteral(".idchain.json"));
}

QString g_folder;

// The window as the screen shows it, with the frame a window manager drew around it.
void Save(QWidget* window, const char* name) {
  if (!QTest::qWaitForWindowExposed(window)) qFatal("%s was never shown", name);
  QTest::qWait(500);  // lets the window manager draw the frame
  const QRect frame = window->frameGeometry();
  const QPixmap picture =
      window->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
  const QString path = QDir(g_folder).filePath(QString::fromLatin1(name) + ".png");
  if (!picture.save(path)) qFatal("cannot write %s", qPrintable(path));
  std::printf("%s\n", qPrintable(path));
}

// Saves the next modal window from inside its own event loop, then closes it.
void SaveNextModal(QDialog* dialog, const char* name) {
  QTimer::singleShot(0, dialog, [dialog, name] {
    Save(dialog, name);
    dialog->done(QDialog::Rejected);
  });
}

// The diagram window's page as "Экспорт…" writes it.
void ExportPage(const char* name) {
  const QString path = QDir(g_folder).filePath(QString::fromLatin1(name));
  QFile::remove(path);
  Form4->SetSaveChooser(std::make_unique<test::FixedSaveChooser>(path));
  test::Control<QAction>(Form4, "N3")->trigger();
  if (!QFile::exists(path)) qFatal("%s was not written", name);
  std::printf("%s\n", qPrintable(path));
}

}  // namespace

int main(int argc, char** argv) {
  InitFloatingPoint();
  TApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
    return 2;
  }
  g_folder = QString::fromLocal8Bit(argv[1]);
  app.setWindowIcon(QIcon(ProgramIconPixmap()));
  InstallProgramLanguage();
  ApplyLocaleDecimalSeparator();
  const test::Windows windows;

  Form2->show();
  Save(Form2, "chooser");

  Form2->ui.Button3->click();
  test::Type(Form1->ui.Edit1, QStringLiteral("25"));
  test::Type(Form1->ui.Edit2, QStringLiteral("60"));
  test::Type(Form1->ui.bar, QStringLiteral("99000"));
  Form1->ui.Button2->click();
  Save(Form1, "calculation");

  Form1->SetPrintSetup(
      std::make_unique<test::PdfPrintSetup>(QDir(g_folder).filePath("printed-page.pdf")));
  Form1->ui.Button3->click();

  SaveNextModal(Form3, "about");
  Form1->ui.N5->trigger();

  // The manual, as F1 in the calculation window opens it; at the picture's size the text wraps
  // anew, so the chapter is sought again once the window has that size.
  const QString chapter = QCoreApplication::translate("idcalc::TForm1", "Окно расчета");
  ShowHelp(chapter)->setGeometry(60, 60, 900, 700);
  if (!QTest::qWaitForWindowExposed(Form5)) qFatal("the help was never shown");
  QTest::qWait(300);
  Form5->ShowChapter(chapter);
  Save(Form5, "help");
  Form5->close();

  // The diagram of the same calculation, and its page as "Сохранить…" writes it to PDF.
  Form4->setGeometry(10, 40, 1260, 860);
  Form1->ui.N6->trigger();
  if (!QTest::qWaitForWindowExposed(Form4)) qFatal("the diagram was never shown");
  DiagramView* view = test::Control<DiagramView>(Form4, "Diagram");
  QTest::mouseMove(view, view->Layout().Map(10, 50).toPoint());
  Save(Form4, "diagram");
  ExportPage("diagram-page.pdf");

  // The shipped winter chain opened in the window, its heating selected; and its page as PDF.
  auto files = std::make_unique<test::FixedChainFiles>();
  files->open = Example("winter");
  Form4->SetChainFiles(std::move(files));
  test::Control<QAction>(Form4, "N8")->trigger();
  if (Form4->Chain().chain.states.size() != 5) qFatal("the winter chain did not open");
  // Its pages' title block as "Штамп листа…" keeps it, dated today.
  test::Control<ChainPanel>(Form4, "ChainPanel")
      ->SetTitleBlock(English()
                          ? process::TitleBlock{"School No. 5, 12 Forest Street", "Supply unit S1",
                                                "J. Smith", ""}
                          : process::TitleBlock{"Школа № 5, Лесная ул., 12",
                                                "Приточная установка П1", "Иванов И. И.", ""});
  test::Control<QListWidget>(Form4, "ListChain")->setCurrentRow(3);
  QTest::mouseMove(view, view->Layout().Map(5, 30).toPoint());
  Save(Form4, "winter-chain");
  ExportPage("winter-chain-page.pdf");

  // The physical model: −26 °C and 80 % in the calculation window, then the winter chain from
  // −26 °C on its diagram, with the tables' saturation curve beside for comparison.
  test::Control<QAction>(Form1, "NModelAshrae")->trigger();
  Form2->ui.Button3->click();
  for (QLineEdit* entry : {Form1->ui.Edit1, Form1->ui.Edit2, Form1->ui.bar}) entry->clear();
  test::Type(Form1->ui.Edit1, QStringLiteral("-26"));
  test::Type(Form1->ui.Edit2, QStringLiteral("80"));
  test::Type(Form1->ui.bar, QStringLiteral("101325"));
  Form1->ui.Button2->click();
  Save(Form1, "ashrae-calculation");

  auto physical = std::make_unique<test::FixedChainFiles>();
  physical->open = Example("winter-ashrae");
  Form4->SetChainFiles(std::move(physical));
  // The table chain with its new title block closed without saving it.
  QTimer::singleShot(0, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
      box->button(QMessageBox::Discard)->click();
  });
  test::Control<QAction>(Form4, "N8")->trigger();
  if (Form4->Chain().chain.model != Model::Ashrae) qFatal("the physical winter chain did not open");
  test::Control<QAction>(Form4, "NCompareModels")->trigger();
  Form4->Bring();
  test::Control<QListWidget>(Form4, "ListChain")->setCurrentRow(0);
  QTest::mouseMove(view, view->Layout().Map(20, 40).toPoint());
  Save(Form4, "ashrae-winter-chain");

  // The supply unit: heat recovery with frost on its exhaust side, a heater by its power, steam
  // by its flow, and the comfort zone of dwellings in the cold period shown from "Вид".
  test::Control<QAction>(Form4, "NCompareModels")->trigger();
  auto unit = std::make_unique<test::FixedChainFiles>();
  unit->open = Example("supply-unit");
  Form4->SetChainFiles(std::move(unit));
  test::Control<QAction>(Form4, "N8")->trigger();
  if (Form4->Chain().chain.states.size() != 5) qFatal("the supply unit did not open");
  test::Control<QAction>(Form4, "NZoneGostResidentialCold")->trigger();
  test::Control<QListWidget>(Form4, "ListChain")->setCurrentRow(2);
  QTest::mouseMove(view, view->Layout().Map(3, 20).toPoint());
  Save(Form4, "supply-unit");

  return 0;
}
