// What the printed and saved pages show: the chain's page without the calculation's point; the
// help at F1 in every window.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextFragment>

#include "tests/ui/pdf_page.h"
#include "tests/ui/window_test.h"
#include "ui/spravka/spravka.h"

namespace idcalc::test {

namespace {

const QString kWinterChain = QStringLiteral(IDCALC_SOURCE_DIR "/examples/winter.idchain.json");

QStringList Words(const QString& text) {
  static const QRegularExpression blanks(QStringLiteral("\\s+"));
  return text.split(blanks, Qt::SkipEmptyParts);
}

}  // namespace

class PagesTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    guard_ = std::make_unique<ModalGuard>();
    windows_ = std::make_unique<Windows>();
    Form2->show();
  }
  void cleanup() {
    delete Form5;
    guard_->Verify();
    windows_.reset();
    guard_.reset();
  }

  // The window shows the calculation's point beside the chain at the same pressure; the printed
  // page and the saved PDF show the chain alone, every state named.
  void chainPageShowsOnlyTheChain_data() {
    QTest::addColumn<bool>("print");
    QTest::newRow("Печать…") << true;
    QTest::newRow("Сохранить… PDF") << false;
  }
  void chainPageShowsOnlyTheChain() {
    QFETCH(bool, print);
    Calculate(3, "25", "60", "101325");
    Form1->ui.N6->trigger();
    Form4->OpenChainFile(kWinterChain);
    QVERIFY(Form4->State() != nullptr);
    const QString path = folder_->filePath(QStringLiteral("chain.pdf"));
    if (print) {
      Form4->SetPrintSetup(std::make_unique<PdfPrintSetup>(path));
      Control<QAction>(Form4, "N2")->trigger();
    } else {
      Form4->SetSaveChooser(std::make_unique<FixedSaveChooser>(path));
      Control<QAction>(Form4, "N3")->trigger();
    }
    const QString text = PdfText(path);
    QVERIFY2(!text.isEmpty(), "pdftotext (poppler-utils) is needed");
    for (const char* calculation : {"Состояние и построение", "tм =", "tр ="})
      QVERIFY2(!text.contains(QString::fromUtf8(calculation)), calculation);
    const QStringList words = Words(text);
    for (const auto& state : Form4->Chain().chain.states) {
      const QString name = QString::fromStdString(state.name);
      QVERIFY2(words.contains(name), qPrintable(name));
    }
  }

  // F1 in each window opens the manual at that window's chapter.
  void f1OpensTheManualAtTheWindowsChapter_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("chapter");
    QTest::newRow("chooser") << "TForm2"
                             << "Выбор пары величин";
    QTest::newRow("calculation") << "TForm1"
                                 << "Окно расчета";
    QTest::newRow("diagram") << "TForm4"
                             << "Окно диаграммы";
  }
  void f1OpensTheManualAtTheWindowsChapter() {
    QFETCH(QString, window);
    QFETCH(QString, chapter);
    QWidget* shown = window == QLatin1String("TForm2")   ? static_cast<QWidget*>(Form2)
                     : window == QLatin1String("TForm1") ? static_cast<QWidget*>(Form1)
                                                         : static_cast<QWidget*>(Form4);
    if (shown == Form1) Form1->Bring();
    if (shown == Form4) Form4->Bring();
    QVERIFY(Activate(shown));
    QVERIFY(Form5 == nullptr);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : shown, Qt::Key_F1);
    QVERIFY(Form5 != nullptr);
    QVERIFY(Form5->isVisible());
    QCOMPARE(Form5->windowModality(), Qt::NonModal);
    QCOMPARE(Form5->ChapterShown(), chapter);
    QVERIFY(Form5->Browser()->verticalScrollBar()->value() > 0);
    // Escape closes it.
    QVERIFY(Activate(Form5));
    QTest::keyClick(Form5->Browser(), Qt::Key_Escape);
    QVERIFY(!Form5 || !Form5->isVisible());
  }

  // The calculation and diagram windows keep their menus in order, "Справка" after them.
  void helpMenuComesLast() {
    for (QMainWindow* window :
         {static_cast<QMainWindow*>(Form1), static_cast<QMainWindow*>(Form4)}) {
      const QList<QAction*> menus = window->menuBar()->actions();
      QCOMPARE(menus.last()->text(), QStringLiteral("&Справка"));
      QCOMPARE(menus.last()->menu()->actions().value(0)->shortcut(),
               QKeySequence(QKeySequence::HelpContents));
    }
    QStringList calculation;
    for (const QAction* menu : Form1->menuBar()->actions()) calculation << menu->text();
    QCOMPARE(calculation,
             (QStringList{"&Файл", "&Модель", "&Диаграмма", "&О программе", "&Справка"}));
    QStringList file;
    for (const QAction* item : Form1->ui.N1->actions())
      file << (item->isSeparator() ? QStringLiteral("-") : item->text());
    QCOMPARE(file.value(0), QStringLiteral("&Печать"));
    QCOMPARE(file.last(), QStringLiteral("&Выход"));
  }

  // Over the modal About window the help is modal too, so it can be read; from a window after
  // that it is an ordinary window again.
  void helpOverTheModalAboutWindow() {
    Qt::WindowModality modality = Qt::NonModal;
    QString chapter;
    guard_->OnNext([&](QWidget* about) {
      if (!Activate(about)) return;
      QTest::keyClick(about, Qt::Key_F1);
      if (!Form5) return;
      modality = Form5->windowModality();
      chapter = Form5->ChapterShown();
      Form5->close();
    });
    Form1->Bring();
    Form1->ui.N5->trigger();
    QCOMPARE(guard_->Take().value(0).objectName, QStringLiteral("TForm3"));
    QCOMPARE(modality, Qt::ApplicationModal);
    QCOMPARE(chapter, QStringLiteral("Окно «О программе»"));
    ShowHelp();
    QCOMPARE(Form5->windowModality(), Qt::NonModal);
    QCOMPARE(Form5->ChapterShown(), QString());
  }

  // The manual is the Russian one for users, each of its pictures shipped with it and shown
  // within the window's width.
  void manualHasItsChaptersAndPictures() {
    const QTextDocument& manual = *ShowHelp()->Browser()->document();
    QStringList headings;
    int pictures = 0;
    for (QTextBlock block = manual.begin(); block.isValid(); block = block.next()) {
      if (block.blockFormat().headingLevel() > 0) headings << block.text().trimmed();
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextImageFormat picture = it.fragment().charFormat().toImageFormat();
        if (!picture.isValid()) continue;
        ++pictures;
        const QImage image(QStringLiteral(":/help/") + picture.name());
        QVERIFY2(!image.isNull(), qPrintable(picture.name()));
        QVERIFY2(picture.width() <= 720 || image.width() <= 720, qPrintable(picture.name()));
      }
    }
    QVERIFY(pictures >= 8);
    for (const char* chapter : {"Руководство пользователя", "Выбор пары величин", "Окно расчета",
                                "Две модели", "Окно диаграммы", "Цепочки процессов", "Файлы"})
      QVERIFY2(headings.contains(QString::fromUtf8(chapter)), chapter);
  }

 private:
  std::unique_ptr<QTemporaryDir> folder_;
  std::unique_ptr<ModalGuard> guard_;
  std::unique_ptr<Windows> windows_;
};

}  // namespace idcalc::test

IDCALC_WINDOW_TEST_MAIN(idcalc::test::PagesTest)
#include "pages_test.moc"
