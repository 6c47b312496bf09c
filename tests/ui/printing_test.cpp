// Printing the calculation window: one page of the window in white without its buttons, its texts
// as text with the day it was printed, and the window as it was afterwards, also when printing
// fails or there is no printer; the same page saved as a PDF file.
#include <sys/stat.h>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "core/number_text.h"
#include "tests/fileio/fixtures.h"
#include "tests/ui/pdf_page.h"
#include "tests/ui/window_test.h"
#include "ui/colours.h"
#include "ui/print_setup.h"

namespace idcalc::test {

namespace {

// The colour the window's client area shows.
QColor WindowColour(const TForm1* window) {
  return window->ui.centralwidget->palette().color(QPalette::Window);
}

bool ButtonsVisible() {
  return Form1->ui.Button1->isVisible() && Form1->ui.Button2->isVisible() &&
         Form1->ui.Button3->isVisible();
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A PDF file without what differs between two writings of the same page: the creation time.
QByteArray WithoutCreationDate(QByteArray pdf) {
  static const QRegularExpression date(QStringLiteral("/CreationDate \\(D:[^)]*\\)"));
  return QString::fromLatin1(pdf).remove(date).toLatin1();
}

bool AllWhite(const QImage& image, const QRect& area) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (image.pixelColor(x, y) != Qt::white) return false;
    }
  }
  return true;
}

bool HasNavyText(const QImage& image, const QRect& area) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.blue() > 100 && c.red() < 60 && c.green() < 60) return true;
    }
  }
  return false;
}

}  // namespace

class PrintingTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    SetDecimalSeparator(".");
    // A folder of its own for each test, so that each sees only the files it wrote.
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    guard_ = std::make_unique<ModalGuard>();
    windows_ = std::make_unique<Windows>();
    Form2->show();
    Calculate(3, "25", "60", "99000");
  }
  void cleanup() {
    guard_->Verify();
    windows_.reset();
    guard_.reset();
  }

  // The print dialog offers the printer and the number of copies, nothing of pages: one page
  // prints whole. (Windows' dialog is the system's own.)
  void printDialogOffersPrinterAndCopiesOnly() {
    QPrinter printer;
    QPrintDialog dialog(&printer, Form1);
    OfferPrinterAndCopiesOnly(dialog);
    auto* range = dialog.findChild<QWidget*>(QStringLiteral("gbPrintRange"));
    if (range == nullptr) QSKIP("the system's own print dialog");
    // Which of its parts the open dialog shows (hidden ones by their object names).
    QStringList hidden;
    guard_->OnNext([&](QWidget*) {
      for (const char* part :
           {"gbPrintRange", "pageSetCombo", "pageSetLabel", "reverse", "printers", "copies"})
        if (dialog.findChild<QWidget*>(QLatin1String(part))->isHidden())
          hidden << QLatin1String(part);
    });
    dialog.exec();
    QCOMPARE(guard_->Take().size(), 1);
    QCOMPARE(hidden, (QStringList{"gbPrintRange", "pageSetCombo", "pageSetLabel", "reverse"}));
  }

  void printsTheWindowInWhiteWithoutButtons_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Печать button") << "button";
    QTest::newRow("Файл / Печать menu") << "menu";
    QTest::newRow("Ctrl+P") << "keyboard";
  }
  void printsTheWindowInWhiteWithoutButtons() {
    QFETCH(QString, how);
    const QString path = folder_->filePath(QStringLiteral("page.pdf"));
    QFile::remove(path);
    Form1->SetPrintSetup(std::make_unique<PdfPrintSetup>(path));
    const QColor before = WindowColour(Form1);
    if (how == QLatin1String("menu")) {
      Form1->ui.N2->trigger();
    } else if (how == QLatin1String("keyboard")) {
      QVERIFY(Activate(Form1));
      Form1->ui.Edit2->setFocus();
      QTest::keyClick(Form1->ui.Edit2, Qt::Key_P, Qt::ControlModifier);
      // The entry typed in has the focus again.
      QCOMPARE(QApplication::focusWidget(), Form1->ui.Edit2);
    } else {
      Form1->ui.Button3->click();
    }

    const QByteArray pdf = ReadFile(path);
    QCOMPARE(PdfPageCount(pdf), 1);
    QVERIFY(pdf.contains("/Title ()"));
    // Shapes and text, no picture of the window.
    QVERIFY(PdfFirstImage(pdf).isNull());
    QVERIFY(!pdf.contains("/Subtype /Image"));
    // A reader finds the form's texts, the model and the day, and none of the buttons.
    const QString text = PdfText(path);
    QVERIFY2(!text.isNull(), "pdftotext (poppler-utils) is needed");
    for (const QLabel* label : Form1->ui.centralwidget->findChildren<QLabel*>()) {
      for (const QString& line : label->text().split(QLatin1Char('\n'))) {
        const QString words = line.simplified();
        if (!words.isEmpty()) QVERIFY2(text.simplified().contains(words), qPrintable(words));
      }
    }
    for (const QLineEdit* entry : {Form1->ui.Edit1, Form1->ui.Edit2, Form1->ui.bar})
      QVERIFY2(text.contains(entry->text()), qPrintable(entry->text()));
    QVERIFY(text.contains(QStringLiteral("Модель: По таблицам I-d диаграммы")));
    QVERIFY2(text.contains(QStringLiteral("Дата: ") +
                           QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))),
             qPrintable(text));
    for (const QPushButton* button : {Form1->ui.Button1, Form1->ui.Button2, Form1->ui.Button3})
      QVERIFY2(!text.contains(button->text()), qPrintable(button->text()));

    // Drawn at 96 dpi, the page shows the window's client area at the printable area's corner:
    // white where the buttons were and along the top, the report in navy.
    const QImage page = PdfPageImage(path, 96);
    QVERIFY(!page.isNull());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QPoint corner = printer.pageLayout().paintRectPixels(96).topLeft();
    const auto onPage = [&](const QRect& r) { return r.translated(corner); };
    for (QWidget* button : {Form1->ui.Button1, Form1->ui.Button2, Form1->ui.Button3}) {
      QVERIFY2(AllWhite(page, onPage(button->geometry())), qPrintable(button->objectName()));
    }
    QVERIFY(AllWhite(page, onPage(QRect(0, 0, Form1->ui.centralwidget->width(), 6))));
    QVERIFY(HasNavyText(page, onPage(Form1->ui.LbResult->geometry())));
    QVERIFY(HasNavyText(page, onPage(Form1->ui.LbHeader1->geometry())));

    QVERIFY(ButtonsVisible());
    QCOMPARE(WindowColour(Form1), before);
    QCOMPARE(WindowColour(Form1), BtnFace());
  }

  void failedPrintRestoresTheWindow() {
    Form1->SetPrintSetup(
        std::make_unique<PdfPrintSetup>(folder_->filePath(QStringLiteral("missing/page.pdf"))));
    Form1->ui.Button3->click();

    const QList<ModalRecord> boxes = guard_->Take();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, QStringLiteral("Printer selected is not valid."));
    QVERIFY(ButtonsVisible());
    QCOMPARE(WindowColour(Form1), BtnFace());
  }

  void cancelledPrintPrintsNothing() {
    const QString path = folder_->filePath(QStringLiteral("cancelled.pdf"));
    Form1->SetPrintSetup(std::make_unique<PdfPrintSetup>(path, false));
    Form1->ui.Button3->click();
    QVERIFY(!QFile::exists(path));
    QVERIFY(ButtonsVisible());
  }

  // Without a printer the dialog never shows: the error box is the only modal window.
  void noPrinterFailsBeforeTheDialog() {
    if (!QPrinterInfo::defaultPrinter().isNull()) QSKIP("this machine has a default printer");
    Form1->ui.Button3->click();
    const QList<ModalRecord> shown = guard_->Take();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].objectName, QStringLiteral("ErrorBox"));
    QCOMPARE(shown[0].text, QStringLiteral("There is no default printer currently selected."));
    QVERIFY(ButtonsVisible());
    QCOMPARE(WindowColour(Form1), BtnFace());
  }

  // "Сохранить в PDF…" writes the page "Печать" prints, byte for byte but for the creation time:
  // the same image in white without the buttons, at the same size and place on the same paper.
  void savesThePrintedPageAsPdf_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("written");
    QTest::newRow("menu, .pdf added") << "menu"
                                      << "saved"
                                      << "saved.pdf";
    QTest::newRow("menu, .pdf kept") << "menu"
                                     << "saved.pdf"
                                     << "saved.pdf";
    QTest::newRow("menu, .PDF kept") << "menu"
                                     << "Saved.PDF"
                                     << "Saved.PDF";
    QTest::newRow("Ctrl+S") << "keyboard"
                            << "saved"
                            << "saved.pdf";
  }
  void savesThePrintedPageAsPdf() {
    QFETCH(QString, how);
    QFETCH(QString, answer);
    QFETCH(QString, written);
    // Printed with no control focused; saved below with the pressure entry focused, whose frame
    // and cursor must stay off the page.
    if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
    const QString printed = folder_->filePath(QStringLiteral("printed.pdf"));
    Form1->SetPrintSetup(std::make_unique<PdfPrintSetup>(printed));
    Form1->ui.Button3->click();

    QStringList offered;
    Form1->SetPdfFileChoice(
        std::make_unique<FakePdfFileChoice>(folder_->filePath(answer), &offered));
    QVERIFY(Activate(Form1));
    Form1->ui.bar->setFocus();
    if (how == QLatin1String("keyboard")) {
      QTest::keyClick(Form1->ui.bar, Qt::Key_S, Qt::ControlModifier);
    } else {
      Form1->ui.N7->trigger();
    }
    QCOMPARE(QApplication::focusWidget(), Form1->ui.bar);
    QCOMPARE(offered, QStringList{QDir::home().filePath(QStringLiteral("idcalc.pdf"))});
    const QString path = folder_->filePath(written);
    const QStringList files = QDir(folder_->path()).entryList(QDir::Files);
    QCOMPARE(files.size(), 2);
    QVERIFY(files.contains(written));
    const QByteArray pdf = ReadFile(path);
    QCOMPARE(PdfPageCount(pdf), 1);
    QVERIFY(PdfText(path).simplified().contains(Form1->ui.LbResult->text().simplified()));
    QCOMPARE(WithoutCreationDate(pdf), WithoutCreationDate(ReadFile(printed)));
    QVERIFY(ButtonsVisible());
    QCOMPARE(WindowColour(Form1), BtnFace());

    // The next save proposes the file written last.
    Form1->ui.N7->trigger();
    QCOMPARE(offered.value(1), path);
  }

  // Cancelling the file dialog, a stand-in's or the real one, writes nothing.
  void cancelledSaveWritesNothing_data() {
    QTest::addColumn<bool>("realDialog");
    QTest::newRow("cancelled") << false;
    QTest::newRow("file dialog closed") << true;
  }
  void cancelledSaveWritesNothing() {
    QFETCH(bool, realDialog);
    const ScopedEnv home("HOME", QFile::encodeName(folder_->path()));
    if (!realDialog) Form1->SetPdfFileChoice(std::make_unique<FakePdfFileChoice>(QString()));
    Form1->ui.N7->trigger();
    if (realDialog) {
      const QList<ModalRecord> shown = guard_->Take();
      QCOMPARE(shown.size(), 1);
      QCOMPARE(shown[0].objectName, QStringLiteral("PdfFileDialog"));
    }
    QVERIFY(QDir(folder_->path()).entryList(QDir::Files).isEmpty());
    QVERIFY(ButtonsVisible());
  }

  // The dialog the user sees: saving, PDF files, "idcalc.pdf" in the home folder to start with.
  void fileDialogProposesIdcalcPdf() {
    QString fileName;
    QString folder;
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    guard_->OnNext([&](QWidget* window) {
      auto* dialog = qobject_cast<QFileDialog*>(window);
      if (!dialog) return;
      fileName = QFileInfo(dialog->selectedFiles().value(0)).fileName();
      folder = dialog->directory().absolutePath();
      mode = dialog->acceptMode();
    });
    Form1->ui.N7->trigger();
    QCOMPARE(guard_->Take().size(), 1);
    QCOMPARE(fileName, QStringLiteral("idcalc.pdf"));
    QCOMPARE(folder, QDir::home().absolutePath());
    QCOMPARE(mode, QFileDialog::AcceptSave);
  }

  // A file that cannot be written is named in the error box; the window comes back as it was.
  void unwritableFileIsNamed() {
    const QString path = folder_->filePath(QStringLiteral("missing/page"));
    Form1->SetPdfFileChoice(std::make_unique<FakePdfFileChoice>(path));
    Form1->ui.N7->trigger();
    const QList<ModalRecord> boxes = guard_->Take();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text,
             QStringLiteral("Не удалось записать файл «%1.pdf»: Нет такого файла или каталога.")
                 .arg(path));
    QVERIFY(ButtonsVisible());
    QCOMPARE(WindowColour(Form1), BtnFace());
  }

  // A save that cannot replace the file leaves the old one whole and says why: a full disk, a
  // FIFO, a link to a device.
  void aFailedSaveKeepsTheOldFileAndSaysWhy_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("reason");
    QTest::newRow("full disk") << "full"
                               << "На устройстве не осталось свободного места";
    QTest::newRow("FIFO") << "fifo"
                          << "это не обычный файл";
    QTest::newRow("link to a device") << "device"
                                      << "это не обычный файл";
  }
  void aFailedSaveKeepsTheOldFileAndSaysWhy() {
    QFETCH(QString, target);
    QFETCH(QString, reason);
    SmallDisk disk(8 * 1024);
    QString path = folder_->filePath(QStringLiteral("page.pdf"));
    const QByteArray old(3000, 'o');
    if (target == QLatin1String("full")) {
      if (!disk.mounted()) QSKIP("mounting a small tmpfs needs root");
      path = QFile::decodeName(QByteArray::fromStdString(disk.path())) + "/page.pdf";
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
    } else if (target == QLatin1String("fifo")) {
      QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    } else {
      QVERIFY(QFile::link(QStringLiteral("/dev/null"), path));
    }
    Form1->SetPdfFileChoice(std::make_unique<FakePdfFileChoice>(path));
    Form1->ui.N7->trigger();
    const QList<ModalRecord> boxes = guard_->Take();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, QStringLiteral("Не удалось записать файл «%1»: %2.").arg(path, reason));
    const QFileInfo info(path);
    if (target == QLatin1String("full")) {
      QCOMPARE(ReadFile(path), old);
      QCOMPARE(QDir(info.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    } else {
      QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(),
               1);
      QVERIFY(target == QLatin1String("fifo") ? info.symLinkTarget().isEmpty() && !info.isFile()
                                              : info.isSymLink());
    }
    QVERIFY(ButtonsVisible());
  }

 private:
  std::unique_ptr<QTemporaryDir> folder_;
  std::unique_ptr<ModalGuard> guard_;
  std::unique_ptr<Windows> windows_;
};

}  // namespace idcalc::test

IDCALC_WINDOW_TEST_MAIN(idcalc::test::PrintingTest)
#include "printing_test.moc"
