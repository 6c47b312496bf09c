// The application around the windows: the error box and its title, the floating-point reset after
// an arithmetic fault, the locale's decimal separator read again on a locale change, and start-up
// without a display.
#include <QApplication>
#include <QEvent>
#include <QProcess>

#include "app/decimal_separator.h"
#include "app/display_check.h"
#include "core/errors.h"
#include "core/extended.h"
#include "core/number_text.h"
#include "tests/ui/window_test.h"
#include "ui/error_box.h"
#include "ui/handler.h"

namespace idcalc::test {

namespace {

unsigned short ControlWord() {
  unsigned short word;
  __asm__ volatile("fnstcw %0" : "=m"(word));
  return word;
}

void SetControlWord(unsigned short word) {
  __asm__ volatile("fldcw %0" : : "m"(word));
}

}  // namespace

class ApplicationTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    SetDecimalSeparator(".");
    guard_ = std::make_unique<ModalGuard>();
  }
  void cleanup() {
    guard_->Verify();
    guard_.reset();
  }

  void applicationTitle_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("installed program") << "/usr/bin/idcalc"
                                       << "idcalc";
    QTest::newRow("upper case after the first") << "/opt/CALC.EXE"
                                                << "Calc";
    QTest::newRow("first letter left as it is") << "/x/iDCALC"
                                                << "idcalc";
    QTest::newRow("from the first dot on") << "/x/idcalc.bin.old"
                                           << "idcalc";
    QTest::newRow("dots in folders ignored") << "/a.b/c.d/Prog"
                                             << "Prog";
    QTest::newRow("no folder") << "IDCALC"
                               << "Idcalc";
    QTest::newRow("Cyrillic") << "/x/РАСЧЕТ"
                              << "Расчет";
    QTest::newRow("only an extension") << "/x/.hidden"
                                       << "";
    QTest::newRow("at most 256") << "/x/" + QString(300, QLatin1Char('A'))
                                 << "A" + QString(255, QLatin1Char('a'));
  }
  void applicationTitle() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(ApplicationTitle(path), title);
  }

  // An error in a handler reaches the error box; the final "." rule applies, markup is not read.
  void errorBox_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter gets a period") << "Floating point overflow"
                                          << "Floating point overflow.";
    QTest::newRow("Cyrillic letter gets a period") << "Энтальпия вне диапазона I-d диаграммы"
                                                   << "Энтальпия вне диапазона I-d диаграммы.";
    QTest::newRow("apostrophe does not") << "'x'"
                                         << "'x'";
    QTest::newRow("period does not") << "Done."
                                     << "Done.";
    QTest::newRow("blank does not") << "ends in a blank "
                                    << "ends in a blank ";
    QTest::newRow("markup stays text") << "'<b>5</b>' is not a valid floating point value"
                                       << "'<b>5</b>' is not a valid floating point value.";
  }
  void errorBox() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    bool typedTextShownAsTyped = false;
    guard_->OnNext([&](QWidget* window) {
      typedTextShownAsTyped = static_cast<QMessageBox*>(window)->textFormat() == Qt::PlainText;
    });
    RunHandler([&] { throw std::runtime_error(message.toStdString()); });

    const QList<ModalRecord> boxes = guard_->Take();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, shown);
    QCOMPARE(boxes[0].title, ApplicationTitle(QCoreApplication::applicationFilePath()));
    QCOMPARE(boxes[0].title, QStringLiteral("application_test"));
    QCOMPARE(boxes[0].icon, QMessageBox::Critical);
    QCOMPARE(boxes[0].buttons, 1);
    QCOMPARE(boxes[0].modality, Qt::ApplicationModal);
    QVERIFY(boxes[0].activeModal);
    QVERIFY(typedTextShownAsTyped);
  }

  // After an arithmetic fault the floating-point unit is back in its start-up setting.
  void arithmeticFaultResetsFloatingPoint_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("invalid") << static_cast<int>(FaultKind::Invalid);
    QTest::newRow("division by zero") << static_cast<int>(FaultKind::DivideByZero);
    QTest::newRow("overflow") << static_cast<int>(FaultKind::Overflow);
  }
  void arithmeticFaultResetsFloatingPoint() {
    QFETCH(int, kind);
    InitFloatingPoint();
    const unsigned short startUp = ControlWord();
    // Rounding toward zero, double precision: far from the start-up setting.
    SetControlWord(static_cast<unsigned short>((startUp & ~0x0F00) | 0x0E00));
    QVERIFY(ControlWord() != startUp);
    RunHandler([&] { RaiseFault(static_cast<FaultKind>(kind)); });
    const unsigned short after = ControlWord();
    InitFloatingPoint();
    QCOMPARE(after, startUp);
    QCOMPARE(guard_->Take().size(), 1);
  }

  void localeChangeReadsSeparatorAgain_data() {
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("temperature");
    QTest::newRow("German") << QByteArray("de_DE.UTF-8") << ","
                            << "25,5";
    QTest::newRow("Russian") << QByteArray("ru_RU.UTF-8") << ","
                             << "25,5";
    QTest::newRow("US English") << QByteArray("en_US.UTF-8") << "."
                                << "25.5";
    QTest::newRow("C") << QByteArray("C") << "."
                       << "25.5";
  }
  void localeChangeReadsSeparatorAgain() {
    QFETCH(QByteArray, locale);
    QFETCH(QString, separator);
    QFETCH(QString, temperature);
    {
      const ScopedEnv all("LC_ALL", locale);
      SendLocaleChange();
      QCOMPARE(LocaleDecimalSeparator(), separator);
      QCOMPARE(QString::fromUtf8(DecimalSeparator().data(), DecimalSeparator().size()), separator);

      // The window reads and writes numbers with it.
      const Windows windows;
      Form2->show();
      Calculate(4, temperature, "7", "101325");
      QCOMPARE(Form1->ui.LbResult->text().section(QLatin1Char('\n'), 0, 0),
               QStringLiteral("ТЕМПЕРАТУРА ВОЗДУХА, °C,            t= ") + temperature);
    }
    SendLocaleChange();
  }

  void displayAvailable_data() {
    QTest::addColumn<QString>("platforms");
    QTest::addColumn<QString>("xDisplay");
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<bool>("available");
    QTest::newRow("Qt's default, X display") << ""
                                             << ":0"
                                             << "" << true;
    QTest::newRow("Qt's default, Wayland display") << ""
                                                   << ""
                                                   << "wayland-0" << true;
    QTest::newRow("Qt's default, no display") << ""
                                              << ""
                                              << "" << false;
    QTest::newRow("xcb without an X display") << "xcb"
                                              << ""
                                              << "wayland-0" << false;
    QTest::newRow("xcb with options") << "xcb:nograb"
                                      << ":0"
                                      << "" << true;
    QTest::newRow("wayland without a Wayland display") << "wayland"
                                                       << ":0"
                                                       << "" << false;
    QTest::newRow("fallback list, second one reachable") << "wayland;xcb"
                                                         << ":0"
                                                         << "" << true;
    QTest::newRow("fallback list, none reachable") << "wayland-egl;xcb"
                                                   << ""
                                                   << "" << false;
    QTest::newRow("offscreen needs no display") << "offscreen"
                                                << ""
                                                << "" << true;
    QTest::newRow("offscreen with a screen file") << "offscreen:configfile=screen.json"
                                                  << ""
                                                  << "" << true;
    QTest::newRow("vnc needs no display") << "vnc"
                                          << ""
                                          << "" << true;
  }
  void displayAvailable() {
    QFETCH(QString, platforms);
    QFETCH(QString, xDisplay);
    QFETCH(QString, waylandDisplay);
    QFETCH(bool, available);
    QCOMPARE(DisplayAvailable(
                 {platforms.toStdString(), xDisplay.toStdString(), waylandDisplay.toStdString()}),
             available);
  }

  // The program itself, started where no display can be reached: one line, status 1, no abort.
  void startWithoutDisplayGivesOneLine_data() {
    QTest::addColumn<QString>("platformVariable");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("nothing set") << "" << QStringList{};
    QTest::newRow("QT_QPA_PLATFORM=xcb") << "xcb" << QStringList{};
    QTest::newRow("-platform xcb over offscreen") << "offscreen" << QStringList{"-platform", "xcb"};
  }
  void startWithoutDisplayGivesOneLine() {
    QFETCH(QString, platformVariable);
    QFETCH(QStringList, arguments);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
      environment.remove(QLatin1String(name));
    }
    if (!platformVariable.isEmpty()) environment.insert("QT_QPA_PLATFORM", platformVariable);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(IDCALC_PROGRAM), arguments);
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(program.readAllStandardError(), QByteArray(kNoDisplayMessage) + "\n");
    QVERIFY(program.readAllStandardOutput().isEmpty());
  }

 private:
  std::unique_ptr<ModalGuard> guard_;
};

}  // namespace idcalc::test

IDCALC_WINDOW_TEST_MAIN(idcalc::test::ApplicationTest)
#include "application_test.moc"
