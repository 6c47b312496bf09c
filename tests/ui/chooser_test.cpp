// The chooser: its three-band layout, and what an input-type button does to the calculation window.
#include <QSignalSpy>
#include <QTimer>

#include "core/air_state.h"
#include "core/number_text.h"
#include "tests/ui/window_test.h"

namespace idcalc::test {

class ChooserTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    SetDecimalSeparator(".");
    guard_ = std::make_unique<ModalGuard>();
    windows_ = std::make_unique<Windows>();
    Form2->show();
  }
  void cleanup() {
    guard_->Verify();
    windows_.reset();
    guard_.reset();
  }

  // A button pressed before start-up has made the other windows (it makes them after the
  // chooser's first paint) makes them at once and opens the calculation window for its pair.
  // Regression: the click reached a calculation window that did not exist yet.
  void aClickBeforeTheOtherWindowsExistOpensTheCalculationWindow_data() {
    QTest::addColumn<int>("inputType");
    for (int type = 1; type <= 5; ++type) QTest::addRow("input type %d", type) << type;
  }
  void aClickBeforeTheOtherWindowsExistOpensTheCalculationWindow() {
    QFETCH(int, inputType);
    windows_.reset();
    ProgramWindows program;  // as start-up has it before the first paint: the chooser alone
    Form2->show();
    QVERIFY(Form1 == nullptr);
    ChooserButton(inputType)->click();
    QVERIFY(Form1 != nullptr && Form3 != nullptr);
    QVERIFY(Form1->isVisible());
    QCOMPARE(Form1->ShownInputType(), inputType);
    program.MakeCalculationWindows();  // the first paint's turn comes: nothing made twice
    QVERIFY(Form1->isVisible());
  }

  // Each panel is three bands of 344 / 3 = 114 pixels; the last two pixels stay uncovered.
  void threeBandLayout_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("Button1") << "Button1" << QRect(0, 0, 280, 114);
    QTest::newRow("Button2") << "Button2" << QRect(0, 114, 280, 114);
    QTest::newRow("Button3") << "Button3" << QRect(0, 228, 280, 114);
    QTest::newRow("Button4") << "Button4" << QRect(0, 0, 256, 114);
    QTest::newRow("Button5") << "Button5" << QRect(0, 114, 256, 114);
    QTest::newRow("Button6") << "Button6" << QRect(0, 228, 256, 114);
  }
  void threeBandLayout() {
    QFETCH(QString, button);
    QFETCH(QRect, geometry);
    QCOMPARE(Form2->size(), QSize(536, 344));
    QCOMPARE(Form2->ui.Panel2->geometry(), QRect(0, 0, 280, 344));
    QCOMPARE(Form2->ui.Panel1->geometry(), QRect(280, 0, 256, 344));
    auto* control = Form2->findChild<QPushButton*>(button);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
  }

  // Inside the event loop: closing the calculation window leaves the program running, closing
  // the chooser ends it although the calculation window is open.
  void closingChooserEndsProgram() {
    int endedAfterCalculationWindow = -1;
    int endedAfterChooser = -1;
    bool calculationWindowOpen = false;
    QTimer::singleShot(0, [&] {
      const QSignalSpy ended(qApp, &QGuiApplication::lastWindowClosed);
      Form2->ui.Button3->click();
      Form1->ui.Button1->click();
      endedAfterCalculationWindow = static_cast<int>(ended.count());
      Form2->ui.Button3->click();
      calculationWindowOpen = Form1->isVisible();
      Form2->ui.Button6->click();
      endedAfterChooser = static_cast<int>(ended.count());
      // Never left waiting: without the chooser's quit, end the loop here with a failure.
      if (endedAfterChooser != 1) QCoreApplication::exit(1);
    });
    QCOMPARE(QCoreApplication::exec(), 0);
    QCOMPARE(endedAfterCalculationWindow, 0);
    QCOMPARE(endedAfterChooser, 1);
    QVERIFY(calculationWindowOpen);
  }

  // Another input type while the window is open sets it up for that type, so the entries are
  // never read as a pair they are not labelled with.
  void otherTypeWhileOpenSetsWindowUpAfresh() {
    Calculate(3, "25", "60", "99000");
    const QString wetBulbLine = Form1->ui.Label4->text();

    Form2->ui.Button2->click();
    QCOMPARE(airState.inputType, 2);
    QVERIFY(Form1->isVisible());
    QCOMPARE(Form1->ShownInputType(), 2);
    QCOMPARE(Form1->ui.LbHeader2->text(), QStringLiteral("Энтальпия"));
    QCOMPARE(Form1->ui.LbFooter2->text(), QStringLiteral("кДж/кГ"));
    for (QLineEdit* edit : {Form1->ui.Edit1, Form1->ui.Edit2, Form1->ui.bar}) {
      QVERIFY(edit->text().isEmpty());
    }
    QVERIFY(Form1->ui.LbResult->text().isEmpty());
    QVERIFY(!Form1->ui.Button2->isEnabled());
    QCOMPARE(Form1->ui.Label4->text(), wetBulbLine);
  }

  void sameTypeWhileOpenKeepsEntries() {
    Form2->ui.Button4->click();
    Type(Form1->ui.Edit1, QStringLiteral("20"));
    Type(Form1->ui.Edit2, QStringLiteral("7.3"));
    Form2->ui.Button4->click();
    QCOMPARE(Form1->ui.Edit1->text(), QStringLiteral("20"));
    QCOMPARE(Form1->ui.Edit2->text(), QStringLiteral("7.3"));
    QCOMPARE(Form1->ui.LbHeader2->text(), QStringLiteral("Влагосодержание"));
  }

 private:
  std::unique_ptr<ModalGuard> guard_;
  std::unique_ptr<Windows> windows_;
};

}  // namespace idcalc::test

IDCALC_WINDOW_TEST_MAIN(idcalc::test::ChooserTest)
#include "chooser_test.moc"
