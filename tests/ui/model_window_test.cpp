// The menu "Модель" of the calculation window: the model remembered, the physical calculation of
// −26 °C and 80 % shown and drawn with its construction lines, a chain keeping its own model,
// and "Сравнить модели" in the diagram window.
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>

#include "core/air_state.h"
#include "core/number_text.h"
#include "process/chain_file.h"
#include "render/diagram_export.h"
#include "tests/ui/window_test.h"
#include "ui/diagramma/diagram_words.h"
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
    // Over ice below 0 °C, and named so.
    QCOMPARE(Form1->ui.Label1->text(),
             QStringLiteral("ТЕМПЕРАТУРА ТОЧКИ РОСЫ (ИНЕЯ),°C,   t=  -28.1963"));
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
    // The frost point in the diagram's words and legend too.
    QVERIFY(SceneWords(Form4->Scene()).contains(QStringLiteral("tр (иней) = -28.1963 °С")));
    QTemporaryDir folder;
    const QString page = folder.filePath(QStringLiteral("page.svg"));
    QCOMPARE(render::ExportDiagram(page, Form4->Scene()), QString());
    QFile svg(page);
    QVERIFY(svg.open(QIODevice::ReadOnly));
    const QString legend = QString::fromUtf8(svg.readAll());
    QVERIFY(legend.contains(QStringLiteral("(иней)")) && legend.contains(QStringLiteral("(инея)")));
  }

  // Changing the model calculates the results shown anew in it, or clears them when it refuses
  // them, saying where it can be calculated: no number ever stays under the other model's name.
  // Regression: 35 °C, 60 % by the physical model stayed on the window labelled as the tables'.
  void switchingTheModelNeverLeavesNumbersUnderTheWrongLabel_data() {
    QTest::addColumn<QString>("t");
    QTest::addColumn<QString>("F");
    QTest::addColumn<bool>("fromPhysical");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("25 °C, 60 %, tables to physical") << "25"
                                                     << "60" << false << QString();
    QTest::newRow("25 °C, 60 %, physical to tables") << "25"
                                                     << "60" << true << QString();
    QTest::newRow("35 °C, 60 %, physical to tables")
        << "35"
        << "60" << true
        << QStringLiteral("; по формулам ASHRAE расчет возможен: Модель → По формулам ASHRAE.");
    QTest::newRow("−26 °C, 80 %, physical to tables")
        << "-26"
        << "80" << true
        << QStringLiteral(
               "Температура вне диапазона I-d диаграммы; по формулам ASHRAE расчет "
               "возможен: Модель → По формулам ASHRAE.");
  }
  void switchingTheModelNeverLeavesNumbersUnderTheWrongLabel() {
    QFETCH(QString, t);
    QFETCH(QString, F);
    QFETCH(bool, fromPhysical);
    QFETCH(QString, refusal);
    const char* from = fromPhysical ? "NModelAshrae" : "NModelTables";
    const char* to = fromPhysical ? "NModelTables" : "NModelAshrae";
    // What the other model shows for the same entries, calculated directly.
    Control<QAction>(Form1, to)->trigger();
    QStringList expected;
    if (refusal.isEmpty()) {
      Calculate(3, t, F, QStringLiteral("101325"));
      expected = Shown();
    } else {
      expected = QStringList{QString(), QString(), QString()};
    }
    guard_->Take();
    windows_.reset();
    windows_ = std::make_unique<Windows>();
    Form2->show();
    Control<QAction>(Form1, from)->trigger();
    Calculate(3, t, F, QStringLiteral("101325"));
    QVERIFY(!Form1->ui.LbResult->text().trimmed().isEmpty());
    Control<QAction>(Form1, to)->trigger();
    const QList<ModalRecord> boxes = guard_->Take();
    QCOMPARE(boxes.size(), refusal.isEmpty() ? 0 : 1);
    if (!refusal.isEmpty()) QVERIFY2(boxes[0].text.endsWith(refusal), qPrintable(boxes[0].text));
    QCOMPARE(Shown(), expected);
    QCOMPARE(Control<QLabel>(Form1, "LbModel")->text(),
             QStringLiteral("Модель: ") + Control<QAction>(Form1, to)->text());
    // The diagram shows the new model's point, or none.
    QCOMPARE(Form1->LastCalculated().has_value(), refusal.isEmpty());
    if (refusal.isEmpty())
      QCOMPARE(Form1->LastCalculated()->model, fromPhysical ? Model::Tables : Model::Ashrae);
  }

  // The diagram window's "Модель" moves its chain to the other model, as an edit undone like any
  // other; a chain one of whose states the other model refuses stays where it is, and says why.
  void theDiagramsModelMenuMovesTheChain() {
    auto* tables = Control<QAction>(Form4, "NChainModelTables");
    auto* physical = Control<QAction>(Form4, "NChainModelAshrae");
    QCOMPARE(tables->text(), QStringLiteral("По таблицам I-d диаграммы"));
    QCOMPARE(physical->text(), QStringLiteral("По формулам ASHRAE"));
    QVERIFY(tables->isChecked());
    Form4->Bring();
    AddGiven(QStringLiteral("Н"), 3, "-15", "80");
    physical->trigger();
    QCOMPARE(Form4->Chain().chain.model, Model::Ashrae);
    QCOMPARE(Form4->Geometry().model, Model::Ashrae);
    QVERIFY(physical->isChecked());
    QCOMPARE(Control<QAction>(Form4, "ActUndo")->text(),
             QStringLiteral("&Отменить «Модель: По формулам ASHRAE»"));
    Control<QAction>(Form4, "ActUndo")->trigger();
    QCOMPARE(Form4->Chain().chain.model, Model::Tables);
    QVERIFY(tables->isChecked());
    Control<QAction>(Form4, "ActRedo")->trigger();
    QCOMPARE(Form4->Chain().chain.model, Model::Ashrae);

    AddGiven(QStringLiteral("Х"), 3, "-26", "80");  // beyond the tables
    const std::string before = process::ChainToJson(Form4->Chain().chain);
    tables->trigger();
    const QList<ModalRecord> boxes = guard_->Take();
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(
        boxes[0].text.contains(QStringLiteral("Цепочка остается в модели «По формулам ASHRAE»")),
        qPrintable(boxes[0].text));
    QCOMPARE(process::ChainToJson(Form4->Chain().chain), before);
    QVERIFY(physical->isChecked() && !tables->isChecked());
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
  static QStringList Shown() {
    return {Form1->ui.LbResult->text().trimmed(), Form1->ui.Label4->text(),
            Form1->ui.Label1->text()};
  }

  std::unique_ptr<ModalGuard> guard_;
  std::unique_ptr<Windows> windows_;
};

}  // namespace idcalc::test

IDCALC_WINDOW_TEST_MAIN(idcalc::test::ModelWindowTest)
#include "model_window_test.moc"
