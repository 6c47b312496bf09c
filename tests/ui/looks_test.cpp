// How the windows look where the style sheets could get it wrong: a disabled "Расчет", and Qt's
// own dialogs opened over the calculation window.
#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>

#include "core/number_text.h"
#include "tests/ui/window_test.h"

namespace idcalc::test {

namespace {

bool HasNavy(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.blue() > 100 && c.red() < 60 && c.green() < 60) return true;
    }
  }
  return false;
}

// A Qt dialog as the program opens it, with the calculation window as its parent.
std::unique_ptr<QDialog> MakeDialog(const QString& kind, QPrinter& printer) {
  if (kind == QLatin1String("print dialog")) return std::make_unique<QPrintDialog>(&printer, Form1);
  if (kind == QLatin1String("file dialog")) {
    auto dialog = std::make_unique<QFileDialog>(Form1, QStringLiteral("Сохранить в PDF"));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    return dialog;
  }
  return std::make_unique<QMessageBox>(QMessageBox::Critical, QStringLiteral("idcalc"),
                                       QStringLiteral("Printer selected is not valid."),
                                       QMessageBox::Ok, Form1);
}

}  // namespace

class LooksTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    SetDecimalSeparator(".");
    guard_ = std::make_unique<ModalGuard>();
    windows_ = std::make_unique<Windows>();
    Form2->show();
    Form2->ui.Button3->click();
  }
  void cleanup() {
    guard_->Verify();
    windows_.reset();
    guard_.reset();
  }

  // Disabled, "Расчет" is drawn greyed as the platform draws it, without the navy of the others.
  void disabledCalculateLooksDisabled() {
    QVERIFY(!Form1->ui.Button2->isEnabled());
    QVERIFY(!HasNavy(Form1->ui.Button2->grab().toImage()));
    QVERIFY(HasNavy(Form1->ui.Button1->grab().toImage()));
    Type(Form1->ui.Edit1, QStringLiteral("25"));
    Type(Form1->ui.Edit2, QStringLiteral("60"));
    Type(Form1->ui.bar, QStringLiteral("99000"));
    QVERIFY(Form1->ui.Button2->isEnabled());
    QVERIFY(HasNavy(Form1->ui.Button2->grab().toImage()));
  }

  // The window's bold navy fonts stay in the window: its dialogs' labels and buttons have the
  // fonts and colours Qt gives them.
  void qtDialogsKeepTheirOwnLooks_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("print dialog") << "print dialog";
    QTest::newRow("file dialog") << "file dialog";
    QTest::newRow("message box") << "message box";
  }
  void qtDialogsKeepTheirOwnLooks() {
    QFETCH(QString, kind);
    // The window's own controls do have the window's font, so the comparison below means something.
    QVERIFY(Form1->ui.Label3->font().bold());
    QCOMPARE(Form1->ui.Label3->font().family(), QStringLiteral("MS Sans Serif"));

    QPrinter printer;
#ifdef _WIN32
    // Windows' print dialog is the system's own, with no Qt widgets in it.
    if (kind == QLatin1String("print dialog")) QSKIP("the system's dialog on Windows");
#endif
    const std::unique_ptr<QDialog> dialog = MakeDialog(kind, printer);
    dialog->ensurePolished();
    const QList<QLabel*> labels = dialog->findChildren<QLabel*>();
    const QList<QAbstractButton*> buttons = dialog->findChildren<QAbstractButton*>();
    QVERIFY(!labels.isEmpty());
    QVERIFY(!buttons.isEmpty());
    for (QWidget* widget : QList<QWidget*>(labels.begin(), labels.end()) +
                               QList<QWidget*>(buttons.begin(), buttons.end())) {
      widget->ensurePolished();
      const QByteArray name = widget->objectName().toLatin1();
      QVERIFY2(widget->font().family() != QLatin1String("MS Sans Serif"), name);
      QVERIFY2(!widget->font().bold() || QApplication::font(widget).bold(), name);
      QVERIFY2(widget->palette().color(QPalette::WindowText) != QColor(0, 0, 128), name);
      QVERIFY2(widget->palette().color(QPalette::ButtonText) != QColor(0, 0, 128), name);
    }
  }

 private:
  std::unique_ptr<ModalGuard> guard_;
  std::unique_ptr<Windows> windows_;
};

}  // namespace idcalc::test

IDCALC_WINDOW_TEST_MAIN(idcalc::test::LooksTest)
#include "looks_test.moc"
