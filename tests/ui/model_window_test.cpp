// The menu "Модель" of the calculation window: the model remembered, the physical calculation of
// −26 °C and 80 % shown and drawn with its construction lines, a chain keeping its own model,
// and "Сравнить модели" in the diagram window.
#include <QAction>
#include <QLabel>
#include <QMenu>

#include "core/air_state.h"
#include "core/number_text.h"
#include "tests/ui/window_test.h"
#include "ui/document/settings.h"

namespace idcalc::test {

class ModelWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    SetDecimalSeparator(".");
    StoreModel(Model::Tables);
    guard_ = std::make_unique<ModalGuard>();
    windows_ = std::make_unique<Windows>();
    auto files = std::make_unique<FixedChainFiles>();
    files->open = QStringLiteral(IDCALC_SOURCE_DIR "/examples/winter-ashrae.idchain.json");
    Form4->SetChainFiles(std::move(files));
    Form2->show();
  }
  void cleanup() {
    guard_->Verify();
    windows_.reset();
    guard_.reset();
    StoreModel(Model::Tables);
  }

  void theMenuChoosesTheModelAndARunRemembersIt() {
    auto* menu = Control<QMenu>(Form1, "NModel");
    QCOMPARE(menu->title(), QStringLiteral("&Модель"));
    QVERIFY(!menu->accessibleName().isEmpty());
    auto* tables = Control<QAction>(Form1, "NModelTables");
    auto* physical = Control<QAction>(Form1, "NModelAshrae");
    QCOMPARE(tables->text(), QStringLiteral("По таблицам I-d диаграммы"));
    QCOMPARE(physical->text(), QStringLiteral("По формулам ASHRAE"));
    QVERIFY(tables->isChecked() && !physical->isChecked());
    auto* label = Control<QLabel>(Form1, "LbModel");
    QCOMPARE(label->text(), QStringLiteral("Модель: По таблицам I-d диаграммы"));

    physical->trigger();
    QCOMPARE(Form1->CurrentModel(), Model::Ashrae);
    QVERIFY(physical->isChecked() && !tables->isChecked());
    QCOMPARE(label->text(), QStringLiteral("Модель: По формулам ASHRAE"));
    QCOMPARE(label->accessibleName(), label->text());
    // The empty chain, and with it the diagram, follow.
    QCOMPARE(Form4->Chain().chain.model, Model::Ashrae);
    QCOMPARE(Form4->Geometry().model, Model::Ashrae);

    // The next run starts in it.
    const TForm1 next;
    QCOMPARE(next.CurrentModel(), Model::Ashrae);
    QVERIFY(Control<QAction>(&next, "NModelAshrae")->isChecked());
  }

  void thePhysicalModelCalculatesMinus26AndTheDiagramDrawsIt() {
    Control<QAction>(Form1, "NModelAshrae")->trigger();
    Form2->ui.Button3->click();  // t and F
    Type(Form1->ui.Edit1, QStringLiteral("-26"));
    Type(Form1->ui.Edit2, QStringLiteral("80"));
    Type(Form1->ui.bar, QStringLiteral("101325"));
    QTest::mouseClick(Form1->ui.Button2, Qt::LeftButton);
    const QStringList lines = Form1->ui.LbResult->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.value(1), QStringLiteral("ВЛАГОСОДЕРЖАНИЕ , г/кГ,              d= 0.2813"));
    // Below 0 °C the physical model gives both temperatures.
    QCOMPARE(Form1->ui.Label4->text(),
             QStringLiteral("ТЕМПЕРАТУРА МОКРОГО ТЕРМОМЕТРА,°C,          t=  -26.1804"));
    QCOMPARE(Form1->ui.Label1->text(),
             QStringLiteral("ТЕМПЕРАТУРА ТОЧКИ РОСЫ,°C,          t=  -28.1963"));
    // The table model's state is left alone.
    QCOMPARE(airState.moisture, Fixed4{});

    QCOMPARE(Form4->Geometry().model, Model::Ashrae);
    const diagram::StatePoint* state = Form4->State();
    QVERIFY(state != nullptr);
    QCOMPARE(Fixed4ToText(state->at.d), std::string("0.2813"));
    QVERIFY(state->dewPointEnd && state->wetBulbEnd);
    // A screen reader names the model too.
    QVERIFY(Control<DiagramView>(Form4, "Diagram")
                ->accessibleName()
                .endsWith(QStringLiteral(", по формулам ASHRAE")));
  }

  void theTablesStillRefuseMinus26() {
    Form2->ui.Button3->click();
    Type(Form1->ui.Edit1, QStringLiteral("-26"));
    Type(Form1->ui.Edit2, QStringLiteral("80"));
    Type(Form1->ui.bar, QStringLiteral("101325"));
    QTest::mouseClick(Form1->ui.Button2, Qt::LeftButton);
    const QList<ModalRecord> boxes = guard_->Take();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].objectName, QStringLiteral("ErrorBox"));
    QVERIFY(Form4->State() == nullptr);
  }

  void aChainWithStatesKeepsItsModel() {
    Control<QAction>(Form4, "N8")->trigger();  // the winter chain from −26 °C, in ashrae
    QCOMPARE(Form4->Chain().chain.states.size(), std::size_t(5));
    QCOMPARE(Form4->Chain().chain.model, Model::Ashrae);
    QCOMPARE(Form4->Geometry().model, Model::Ashrae);
    QVERIFY(Form4->ChainTable().title.find("По формулам ASHRAE") != std::string::npos);

    // A calculation in the tables is not drawn on it; the legend says why.
    Form2->ui.Button3->click();
    Type(Form1->ui.Edit1, QStringLiteral("20"));
    Type(Form1->ui.Edit2, QStringLiteral("50"));
    Type(Form1->ui.bar, QStringLiteral("101325"));
    QTest::mouseClick(Form1->ui.Button2, Qt::LeftButton);
    QCOMPARE(Form4->Chain().chain.model, Model::Ashrae);
    QVERIFY(Form4->State() == nullptr);
    QCOMPARE(Form4->Scene().hiddenStateModel, std::optional<Model>(Model::Tables));

    // A new chain is in the calculation window's model again.
    Control<QAction>(Form4, "N7")->trigger();
    QCOMPARE(Form4->Chain().chain.model, Model::Tables);
    QVERIFY(Form4->State() != nullptr);
  }

  void compareModelsDrawsTheOtherSaturationCurve() {
    const auto others = [] {
      int n = 0;
      for (const diagram::Line& line : Form4->Geometry().lines)
        n += line.role == diagram::Role::OtherModel;
      return n;
    };
    auto* compare = Control<QAction>(Form4, "NCompareModels");
    QCOMPARE(compare->text(), QStringLiteral("&Сравнить модели"));
    QVERIFY(compare->isCheckable() && !compare->isChecked());
    QCOMPARE(others(), 0);
    compare->trigger();
    QVERIFY(Form4->ComparingModels());
    QCOMPARE(others(), 1);
    Control<QAction>(Form1, "NModelAshrae")->trigger();  // drawn anew, still compared
    QCOMPARE(Form4->Geometry().model, Model::Ashrae);
    QCOMPARE(others(), 1);
    compare->trigger();
    QCOMPARE(others(), 0);
  }

 private:
  std::unique_ptr<ModalGuard> guard_;
  std::unique_ptr<Windows> windows_;
};

}  // namespace idcalc::test

IDCALC_WINDOW_TEST_MAIN(idcalc::test::ModelWindowTest)
#include "model_window_test.moc"
