// A supply unit laid out in the chain panel as an engineer would: the pressure by the site's
// altitude, heat recovery from the exhaust with its frost warning, a heater by its power and steam
// by its flow; and comfort zones chosen in "Вид", the chain's own typed in their dialog.
#include <QDialogButtonBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

#include "core/altitude.h"
#include "core/number_text.h"
#include "process/chain_file.h"
#include "process/table.h"
#include "tests/ui/window_test.h"
#include "ui/diagramma/diagram_view.h"

namespace idcalc::test {

namespace {

std::string ChainJson() {
  return process::ChainToJson(Form4->Chain().chain);
}

void Enter(const char* field, const QString& text) {
  auto* edit = Control<QLineEdit>(Form4, field);
  Retype(edit, text);
  QTest::keyClick(edit, Qt::Key_Return);
}

}  // namespace

class SupplyUnitWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    SetDecimalSeparator(".");
    guard_ = std::make_unique<ModalGuard>();
    windows_ = std::make_unique<Windows>();
    Form2->show();
    Form4->Bring();
    QVERIFY(QTest::qWaitForWindowExposed(Form4));
  }
  void cleanup() {
    guard_->Verify();
    windows_.reset();
    guard_.reset();
  }

  void theSupplyUnitIsBuiltByTheNewProcessesAtTheSitesAltitude() {
    // 300 m: p = 101.325·(1 − 2.25577e−5·300)^5.2559 kPa = 97772.5606 Pa.
    Enter("EdChainAltitude", QStringLiteral("300"));
    QCOMPARE(Control<QLineEdit>(Form4, "EdChainBar")->text(), QStringLiteral("97772.5606"));
    QCOMPARE(Form4->Chain().chain.barInput, *PressureFromAltitude(Fixed4{3000000}));

    AddGiven(QStringLiteral("Н"), 3, "-15", "85");
    AddGiven(QStringLiteral("В"), 3, "22", "35");
    Select(0);
    Control<QPushButton>(Form4, "BtAddRecovery")->click();
    Retype(Control<QLineEdit>(Form4, "EdName"), QStringLiteral("Р"));
    Control<QComboBox>(Form4, "CbRecoveryExhaust")->setCurrentIndex(1);
    Type(Control<QLineEdit>(Form4, "EdRecoveryFlow"), "9500");
    Type(Control<QLineEdit>(Form4, "EdRecoveryEtaT"), "0.75");
    Type(Control<QLineEdit>(Form4, "EdRecoveryEtaD"), "0");
    Control<QPushButton>(Form4, "BtApply")->click();
    // The exhaust leaves below its dew point below 0 °С: the panel warns, the chain stands.
    const QString warning = Control<QLabel>(Form4, "LbChainStatus")->text();
    QVERIFY2(warning.startsWith(QStringLiteral("Рекуперация тепла «Р»: иней на теплообменнике")),
             qPrintable(warning));
    QCOMPARE(Form4->Chain().chain.states.size(), 3u);

    Control<QPushButton>(Form4, "BtAddHeatingPower")->click();
    Retype(Control<QLineEdit>(Form4, "EdName"), QStringLiteral("К"));
    Type(Control<QLineEdit>(Form4, "EdHeatingPowerQ"), "20");
    Control<QPushButton>(Form4, "BtApply")->click();
    Control<QPushButton>(Form4, "BtAddSteamFlow")->click();
    Retype(Control<QLineEdit>(Form4, "EdName"), QStringLiteral("П"));
    Type(Control<QLineEdit>(Form4, "EdSteamFlowW"), "30");
    Control<QPushButton>(Form4, "BtApply")->click();

    const process::Chain expected =
        process::ChainFromJson(
            R"({"format":"idcalc-chain","version":2,"barInput":97772.5606,"flow":10000,"states":[
            {"name":"Н","inputType":3,"first":-15,"second":85},
            {"name":"В","inputType":3,"first":22,"second":35},
            {"name":"Р","process":"recovery","from":"Н","exhaust":"В","flowExhaust":9500,
             "etaT":0.75,"etaD":0},
            {"name":"К","process":"heatingPower","from":"Р","Q":20},
            {"name":"П","process":"steamFlow","from":"К","W":30}]})")
            .chain;
    QCOMPARE(ChainJson(), process::ChainToJson(expected));
    QCOMPARE(Control<QListWidget>(Form4, "ListChain")->item(2)->text(),
             QStringLiteral("Р — Рекуперация тепла из Н + В: Gв = 9500 кГ/ч; ηt = 0.75; ηd = 0"));
    // The table holds the exhaust outlet after the recovery's state.
    const process::Table table = Form4->ChainTable();
    QCOMPARE(QString::fromStdString(table.states[3][0]), QStringLiteral("Р: вытяжка"));
    QVERIFY(QString::fromStdString(table.states[3].back()).startsWith(QStringLiteral("иней")));
    // 20 kW into 10000 kg/h: ΔI = 7.2 kJ/kg; 30 kg/h of steam: Δd = 3 g/kg.
    QCOMPARE(QString::fromStdString(table.processes[1][6]), QStringLiteral("7.2"));
    QCOMPARE(QString::fromStdString(table.processes[2][5]), QStringLiteral("3"));

    // Editing the recovery: the editor shows its fields as they are.
    Select(2);
    QCOMPARE(Control<QComboBox>(Form4, "CbKind")->currentText(),
             QStringLiteral("рекуперация тепла"));
    QCOMPARE(Control<QComboBox>(Form4, "CbRecoveryExhaust")->currentIndex(), 1);
    QCOMPARE(Control<QLineEdit>(Form4, "EdRecoveryEtaT")->text(), QStringLiteral("0.75"));
  }

  void aHeightOutsideTheAtmosphereIsRefusedAndAnotherPressureClearsIt() {
    AddGiven(QStringLiteral("А"), 3, "20", "50");
    const std::string before = ChainJson();
    Enter("EdChainAltitude", QStringLiteral("12000"));
    QCOMPARE(Control<QLabel>(Form4, "LbChainStatus")->text(),
             QStringLiteral("Высота 12000 м вне диапазона стандартной атмосферы: от −500 до "
                            "11000 м"));
    QCOMPARE(ChainJson(), before);

    Enter("EdChainAltitude", QStringLiteral("1500"));
    QCOMPARE(Form4->Chain().chain.barInput, *PressureFromAltitude(Fixed4{15000000}));
    QCOMPARE(Control<QLineEdit>(Form4, "EdChainAltitude")->text(), QStringLiteral("1500"));
    // The height stays while it gives the pressure; undone or typed over, it goes.
    Enter("EdChainBar", QStringLiteral("99000"));
    QCOMPARE(Control<QLineEdit>(Form4, "EdChainAltitude")->text(), QString());
  }

  void aComfortZoneIsOffUntilChosenAndThenShadedAndInTheTable() {
    AddGiven(QStringLiteral("А"), 3, "21", "40");
    AddGiven(QStringLiteral("Б"), 3, "26", "50");
    const std::string chain = ChainJson();
    const QImage before = Control<DiagramView>(Form4, "Diagram")->grab().toImage();
    QVERIFY(!Form4->Scene().zone);
    QCOMPARE(Form4->ChainTable().stateColumns.size(), 8u);
    QVERIFY(Control<QAction>(Form4, "NZoneNone")->isChecked());
    Control<QAction>(Form4, "NZoneGostResidentialCold")->trigger();
    QVERIFY(Form4->Scene().zone);
    QCOMPARE(QString::fromStdString(Form4->Scene().zone->key),
             QStringLiteral("gost-residential-cold"));
    const process::Table table = Form4->ChainTable();
    QCOMPARE(QString::fromStdString(table.states[0].back()), QStringLiteral("оптимальная"));
    QCOMPARE(QString::fromStdString(table.states[1].back()), QStringLiteral("вне зоны"));
    QVERIFY(Control<DiagramView>(Form4, "Diagram")->grab().toImage() != before);
    // The zone is a view: the chain and its file are untouched.
    QCOMPARE(ChainJson(), chain);
    Control<QAction>(Form4, "NZoneNone")->trigger();
    QVERIFY(!Form4->Scene().zone);
  }

  void theChainsOwnZonesAreTypedKeptInItAndChosenByName() {
    AddGiven(QStringLiteral("А"), 3, "22", "45");
    // A row whose range is upside down keeps the dialog open with the reason.
    guard_->OnNext([](QWidget* dialog) {
      auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("TableZones"));
      dialog->findChild<QPushButton*>(QStringLiteral("BtAddZone"))->click();
      table->item(0, 0)->setText(QStringLiteral("Офис"));
      table->item(0, 1)->setText(QStringLiteral("23"));
      table->item(0, 2)->setText(QStringLiteral("21"));
      dialog->findChildren<QDialogButtonBox*>().back()->button(QDialogButtonBox::Ok)->click();
      QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("LbZonesProblem"))->text(),
               QStringLiteral("Строка 1: t от = 23 °С не ниже t до = 21 °С"));
      QVERIFY(dialog->isVisible());
      table->item(0, 1)->setText(QStringLiteral("21"));
      table->item(0, 2)->setText(QStringLiteral("23"));
      table->item(0, 3)->setText(QStringLiteral("40"));
      table->item(0, 4)->setText(QStringLiteral("55"));
      dialog->findChildren<QDialogButtonBox*>().back()->button(QDialogButtonBox::Ok)->click();
    });
    Control<QAction>(Form4, "NZonesEdit")->trigger();
    QCOMPARE(guard_->Take().size(), 1);
    QCOMPARE(Form4->Chain().chain.zones.size(), 1u);
    QCOMPARE(QString::fromStdString(Form4->Chain().chain.zones[0].name), QStringLiteral("Офис"));
    QVERIFY(QString::fromStdString(ChainJson())
                .contains(QStringLiteral(
                    "\"zones\":[\n    {\"name\":\"Офис\",\"tMin\":21,\"tMax\":23,\"FMin\":40,"
                    "\"FMax\":55}\n  ]")));
    // Chosen in "Вид" by its name; undone, the zone goes and the diagram shows none.
    auto* menu = Control<QMenu>(Form4, "NZone");
    Q_EMIT menu->aboutToShow();
    Control<QAction>(Form4, "NZoneOwn1")->trigger();
    QCOMPARE(QString::fromStdString(Form4->ChainTable().states[0].back()),
             QStringLiteral("в зоне"));
    Control<QAction>(Form4, "ActUndo")->trigger();
    QVERIFY(Form4->Chain().chain.zones.empty());
    QVERIFY(!Form4->Scene().zone);
  }

 private:
  std::unique_ptr<ModalGuard> guard_;
  std::unique_ptr<Windows> windows_;
};

}  // namespace idcalc::test

IDCALC_WINDOW_TEST_MAIN(idcalc::test::SupplyUnitWindowTest)
#include "supply_unit_window_test.moc"
