// The calculation window driven through its widgets: captions, "Расчет", results and errors.
#include <QLabel>
#include <QSignalSpy>

#include "core/air_state.h"
#include "core/number_text.h"
#include "tests/ui/window_test.h"

namespace idcalc::test {

namespace {

const QColor kNavy(0, 0, 128);
const QColor kMaroon(128, 0, 0);

const QString kWetBulbNegative = QStringLiteral("ТЕМПЕРАТУРА МОКРОГО ТЕРМОМЕТРА < 0 !!!");
const QString kDewPointNegative = QStringLiteral("ТЕМПЕРАТУРА ТОЧКИ РОСЫ < 0 !!!");

QString WetBulbLine(const char* value) {
  return QStringLiteral("ТЕМПЕРАТУРА МОКРОГО ТЕРМОМЕТРА,°C,          t=  ") + QLatin1String(value);
}

QString DewPointLine(const char* value) {
  return QStringLiteral("ТЕМПЕРАТУРА ТОЧКИ РОСЫ,°C,          t=  ") + QLatin1String(value);
}

}  // namespace

class CalculationWindowTest : public QObject {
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

  // The road of a typical calculation, from the chooser to the result lines.
  void typicalCalculation() {
    Form2->ui.Button3->click();
    QVERIFY(Form1->isVisible());
    QCOMPARE(airState.inputType, 3);
    QCOMPARE(Form1->ui.LbHeader1->text(), QStringLiteral("Температура"));
    QCOMPARE(Form1->ui.LbHeader2->text(), QStringLiteral("Относительная влажность"));
    QVERIFY(!Form1->ui.Button2->isEnabled());

    Type(Form1->ui.Edit1, QStringLiteral("25"));
    Type(Form1->ui.Edit2, QStringLiteral("60"));
    QVERIFY(!Form1->ui.Button2->isEnabled());
    Type(Form1->ui.bar, QStringLiteral("99000"));
    QVERIFY(Form1->ui.Button2->isEnabled());
    QTest::mouseClick(Form1->ui.Button2, Qt::LeftButton);

    const QStringList lines = Form1->ui.LbResult->text().split(QLatin1Char('\n'));
    QCOMPARE(lines, (QStringList{
                        QStringLiteral("ТЕМПЕРАТУРА ВОЗДУХА, °C,            t= 25"),
                        QStringLiteral("ВЛАГОСОДЕРЖАНИЕ , г/кГ,              d= 12.5821"),
                        QStringLiteral("ЭНТАЛЬПИЯ, кДж/кГ,                       I=  57.1598"),
                        QStringLiteral("ОТНОСИТЕЛЬНАЯ ВЛАЖНОСТЬ,%,      F= 60"),
                    }));
    QCOMPARE(Form1->ui.Label4->text(), WetBulbLine("19.8158"));
    QCOMPARE(TextColour(Form1->ui.Label4), kNavy);
    QCOMPARE(Form1->ui.Label1->text(), DewPointLine("18.084"));
    QCOMPARE(TextColour(Form1->ui.Label1), kNavy);

    // Shown as four lines: the label is four lines high and as wide as the longest line.
    const QFontMetrics metrics(Form1->ui.LbResult->font());
    QVERIFY(Form1->ui.LbResult->height() >= 4 * metrics.height());
    QVERIFY(Form1->ui.LbResult->height() < 5 * metrics.height());
    QVERIFY(Form1->ui.LbResult->width() >= metrics.horizontalAdvance(lines[2]));
  }

  void captionsPerInputType_data() {
    QTest::addColumn<int>("inputType");
    QTest::addColumn<QStringList>("captions");
    // "°С" with the Cyrillic С.
    QTest::newRow("1 moisture, enthalpy")
        << 1 << QStringList{"Влагосодержание", "г/кГ", "Энтальпия", "кДж/кГ"};
    QTest::newRow("2 temperature, enthalpy")
        << 2 << QStringList{"Температура", "°С", "Энтальпия", "кДж/кГ"};
    QTest::newRow("3 temperature, humidity")
        << 3 << QStringList{"Температура", "°С", "Относительная влажность", "%"};
    QTest::newRow("4 temperature, moisture")
        << 4 << QStringList{"Температура", "°С", "Влагосодержание", "г/кГ"};
    QTest::newRow("5 air and wet-bulb temperature")
        << 5 << QStringList{"Температура воздуха", "°С", "Температура мокрого термометра", "°С"};
  }
  void captionsPerInputType() {
    QFETCH(int, inputType);
    QFETCH(QStringList, captions);
    ChooserButton(inputType)->click();
    QCOMPARE(airState.inputType, inputType);
    QCOMPARE((QStringList{Form1->ui.LbHeader1->text(), Form1->ui.LbFooter1->text(),
                          Form1->ui.LbHeader2->text(), Form1->ui.LbFooter2->text()}),
             captions);
    QVERIFY(!captions[1].contains(QLatin1Char('C')));
    // Each caption fits its text.
    for (QLabel* label : {Form1->ui.LbHeader1, Form1->ui.LbHeader2}) {
      QCOMPARE(label->width(), label->sizeHint().width());
    }
  }

  // Below 1200 the pressure is millimetres of mercury, and the label says so: 750 there is
  // 750 × 133.322 = 99991.5 Pa.
  void pressureBelow1200IsMercuryAsLabelled() {
    Form2->ui.Button3->click();
    QCOMPARE(Form1->ui.Label3->text(), QStringLiteral("Па (мм.рт.ст.)"));
    QCOMPARE(Form1->ui.Label3->width(), Form1->ui.Label3->sizeHint().width());
    Calculate(3, "25", "60", "750");
    const QString inMercury = Form1->ui.LbResult->text();
    Form1->close();
    Calculate(3, "25", "60", "99991.5");
    QCOMPARE(inMercury, Form1->ui.LbResult->text());
    QVERIFY(inMercury.contains(QStringLiteral("d= 12.1841")));
  }

  void calculateEnabledOnlyWithAllThreeEntries_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("pressure");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("all empty") << ""
                               << ""
                               << "" << false;
    QTest::newRow("pressure empty") << "25"
                                    << "60"
                                    << "" << false;
    QTest::newRow("first empty") << ""
                                 << "60"
                                 << "99000" << false;
    QTest::newRow("second empty") << "25"
                                  << ""
                                  << "99000" << false;
    QTest::newRow("all filled") << "25"
                                << "60"
                                << "99000" << true;
    QTest::newRow("a blank counts as text") << "25"
                                            << " "
                                            << "99000" << true;
  }
  void calculateEnabledOnlyWithAllThreeEntries() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, pressure);
    QFETCH(bool, enabled);
    Form2->ui.Button3->click();
    Type(Form1->ui.Edit1, first);
    Type(Form1->ui.Edit2, second);
    Type(Form1->ui.bar, pressure);
    QCOMPARE(Form1->ui.Button2->isEnabled(), enabled);
  }

  void erasingAnEntryDisablesCalculate() {
    Form2->ui.Button3->click();
    Type(Form1->ui.Edit1, QStringLiteral("2"));
    Type(Form1->ui.Edit2, QStringLiteral("6"));
    Type(Form1->ui.bar, QStringLiteral("9"));
    QVERIFY(Form1->ui.Button2->isEnabled());
    QTest::keyClick(Form1->ui.Edit1, Qt::Key_Backspace);
    QVERIFY(!Form1->ui.Button2->isEnabled());
  }

  // A failed calculation: the error box, one blank in the report, the earlier result lines kept.
  void failedCalculationKeepsEarlierLines_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("pressure");
    QTest::addColumn<QString>("message");
    QTest::newRow("comma with a period separator") << "25"
                                                   << "6,0"
                                                   << "99000"
                                                   << "'6,0' is not a valid floating point value.";
    QTest::newRow("a blank pressure") << "25"
                                      << "60"
                                      << " "
                                      << "' ' is not a valid floating point value.";
    QTest::newRow("Cyrillic typed") << "двадцать"
                                    << "60"
                                    << "99000"
                                    << "'двадцать' is not a valid floating point value.";
    QTest::newRow("a pressure factor of 0 divides by zero") << "25"
                                                            << "60"
                                                            << "0.55"
                                                            << "Floating point division by zero.";
    QTest::newRow("a negative humidity is refused") << "25"
                                                    << "-1"
                                                    << "99000"
                                                    << "Относительная влажность меньше 0.";
  }
  void failedCalculationKeepsEarlierLines() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, pressure);
    QFETCH(QString, message);
    Calculate(3, "25", "60", "99000");
    QCOMPARE(guard_->Take().size(), 0);
    Form1->ui.Edit1->clear();
    Form1->ui.Edit2->clear();
    Form1->ui.bar->clear();
    Type(Form1->ui.Edit1, first);
    Type(Form1->ui.Edit2, second);
    Type(Form1->ui.bar, pressure);
    QTest::mouseClick(Form1->ui.Button2, Qt::LeftButton);

    const QList<ModalRecord> boxes = guard_->Take();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].objectName, QStringLiteral("ErrorBox"));
    QCOMPARE(boxes[0].text, message);
    QCOMPARE(Form1->ui.LbResult->text(), QStringLiteral(" "));
    QCOMPARE(Form1->ui.Label4->text(), WetBulbLine("19.8158"));
    QCOMPARE(Form1->ui.Label1->text(), DewPointLine("18.084"));
    QVERIFY(Form1->isVisible());
  }

  // Each result sets the colour of its line afresh: maroon below 0, navy again after.
  void negativeResultsInMaroon() {
    Calculate(2, "2", "8", "101325");
    QCOMPARE(Form1->ui.Label4->text(), kWetBulbNegative);
    QCOMPARE(TextColour(Form1->ui.Label4), kMaroon);
    QCOMPARE(Form1->ui.Label1->text(), kDewPointNegative);
    QCOMPARE(TextColour(Form1->ui.Label1), kMaroon);

    Form1->ui.Edit1->setText("20");
    Form1->ui.Edit2->setText("40");
    Form1->ui.Button2->click();
    QCOMPARE(Form1->ui.Label4->text(), WetBulbLine("13.8214"));
    QCOMPARE(TextColour(Form1->ui.Label4), kNavy);
    QCOMPARE(Form1->ui.Label1->text(), DewPointLine("10.2081"));
    QCOMPARE(TextColour(Form1->ui.Label1), kNavy);
  }

  // Closing hides the window; showing it again clears entries and report, not the result lines.
  void reshowClearsEntriesNotResultLines_data() {
    QTest::addColumn<QString>("exit");
    QTest::newRow("button") << "Button1";
    QTest::newRow("menu") << "N4";
  }
  void reshowClearsEntriesNotResultLines() {
    QFETCH(QString, exit);
    Calculate(3, "25", "60", "99000");
    if (exit == QLatin1String("N4")) {
      Form1->ui.N4->trigger();
    } else {
      Form1->ui.Button1->click();
    }
    QVERIFY(!Form1->isVisible());
    QVERIFY(Form2->isVisible());

    Form2->ui.Button3->click();
    QVERIFY(Form1->isVisible());
    for (QLineEdit* edit : {Form1->ui.Edit1, Form1->ui.Edit2, Form1->ui.bar}) {
      QVERIFY(edit->text().isEmpty());
    }
    QVERIFY(Form1->ui.LbResult->text().isEmpty());
    QVERIFY(!Form1->ui.Button2->isEnabled());
    QCOMPARE(Form1->ui.Label4->text(), WetBulbLine("19.8158"));
    QCOMPARE(Form1->ui.Label1->text(), DewPointLine("18.084"));
  }

  void aboutShownModallyFromMenu() {
    Form2->ui.Button3->click();
    bool calculationWindowBlocked = false;
    guard_->OnNext([&](QWidget*) {
      calculationWindowBlocked =
          QApplication::activeModalWidget() == Form3 && Form1->isVisible() && Form3->isVisible();
    });
    Form1->ui.N5->trigger();

    const QList<ModalRecord> shown = guard_->Take();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].window, Form3);
    QVERIFY(shown[0].activeModal);
    QCOMPARE(shown[0].modality, Qt::ApplicationModal);
    QCOMPARE(shown[0].title, QStringLiteral("О программе"));
    QVERIFY(calculationWindowBlocked);
    QCOMPARE(Form3->ui.Label2->text(), QStringLiteral("Версия : " IDCALC_VERSION));
    QVERIFY(!Form3->ui.ProgramIcon->pixmap().isNull());
    QVERIFY(!Form3->isVisible());
    QVERIFY(Form1->isVisible());
  }

 private:
  std::unique_ptr<ModalGuard> guard_;
  std::unique_ptr<Windows> windows_;
};

}  // namespace idcalc::test

IDCALC_WINDOW_TEST_MAIN(idcalc::test::CalculationWindowTest)
#include "calculation_window_test.moc"
