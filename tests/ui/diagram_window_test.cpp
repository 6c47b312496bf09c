// The diagram window: opened from the calculation window's menu, following its calculations,
// reading out under the pointer, printing and saving, closing with Esc.
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QXmlStreamReader>
#include <optional>

#include "core/number_text.h"
#include "diagram/state_point.h"
#include "tests/diagram/typed.h"
#include "tests/ui/pdf_page.h"
#include "tests/ui/visible_texts.h"
#include "tests/ui/window_test.h"

namespace idcalc::test {

namespace {

// A calculation in the calculation window, its entries typed afresh.
void Recalculate(int inputType, const QString& first, const QString& second,
                 const QString& pressure) {
  Form1->ui.Edit1->clear();
  Form1->ui.Edit2->clear();
  Form1->ui.bar->clear();
  Calculate(inputType, first, second, pressure);
}

// The pointer moved to a position of the view, as the window system reports it.
void MovePointer(QWidget* view, const QPoint& at) {
  QMouseEvent move(QEvent::MouseMove, QPointF(at), view->mapToGlobal(QPointF(at)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(view, &move);
}

QByteArray Slurp(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class DiagramWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    SetDecimalSeparator(".");
    QVERIFY(folder_.isValid());
    guard_ = std::make_unique<ModalGuard>();
    windows_ = std::make_unique<Windows>();
    Form2->show();
  }
  void cleanup() {
    guard_->Verify();
    windows_.reset();
    guard_.reset();
  }

  void menuOpensTheDiagramAtStandardPressureBeforeAnyCalculation() {
    ChooserButton(3)->click();
    QVERIFY(!Form4->isVisible());
    Form1->ui.N6->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(Form4));
    QCOMPARE(Fixed4ToText(Form4->Geometry().pressure), std::string("101325"));
    QVERIFY(Form4->State() == nullptr);
    QVERIFY(!Form4->Geometry().lines.empty());
  }

  void theWindowIsMadeWhenFirstOpenedWithTheLastCalculation() {
    // As at start-up: no diagram window until the menu asks for it.
    windows_.reset();
    ProgramWindows program;
    program.MakeCalculationWindows();
    Form2->show();
    Calculate(3, "25", "60", "99000");
    QVERIFY(Form4 == nullptr);
    const AirState calculated = airState;
    Form1->ui.N6->trigger();
    QVERIFY(Form4 != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(Form4));
    QVERIFY(Form4->State() != nullptr);
    QCOMPARE(Form4->State()->at.d, calculated.moisture);
    QCOMPARE(Fixed4ToText(Form4->Geometry().pressure), std::string("99000"));
    // Opened again, the same window; it follows the next calculation.
    TForm4* const opened = Form4;
    Form1->ui.N6->trigger();
    QCOMPARE(Form4, opened);
    Calculate(3, "20", "50", "99000");
    QCOMPARE(Form4->State()->at.d, airState.moisture);
  }

  void eachCalculationMovesThePoint_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("pressure");
    QTest::newRow("t and F at 99000 Pa") << 3 << "25"
                                         << "60"
                                         << "99000";
    QTest::newRow("d and I at 101325 Pa") << 1 << "7.3"
                                          << "40"
                                          << "101325";
    QTest::newRow("t and d at 745 mmHg") << 4 << "35"
                                         << "15"
                                         << "745";
  }
  void eachCalculationMovesThePoint() {
    QFETCH(int, type);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, pressure);
    Form1->ui.N6->trigger();  // open before the calculation: the window follows it
    Recalculate(type, first, second, pressure);
    const diagram::StatePoint* state = Form4->State();
    QVERIFY(state != nullptr);
    QCOMPARE(state->at.t, airState.airTemp);
    QCOMPARE(state->at.d, airState.moisture);
    QCOMPARE(state->at.I, airState.enthalpy);
    QCOMPARE(Form4->Geometry().barInput, airState.barInput);  // the lines at the new pressure
  }

  void aFailedCalculationLeavesTheDiagram() {
    Calculate(3, "25", "60", "99000");
    const diagram::StatePoint before = *Form4->State();
    guard_->OnNext([](QWidget*) {});
    Recalculate(3, "20", "50", "0.55");  // division by zero: a pressure factor of 0
    QCOMPARE(guard_->Take().size(), 1);
    QCOMPARE(Form4->State()->at.d, before.at.d);
    QCOMPARE(Form4->State()->at.I, before.at.I);
    QCOMPARE(Fixed4ToText(Form4->Geometry().pressure), std::string("99000"));
  }

  void pointerReadsTheCalculatorAndLeavesItsStateAlone() {
    Calculate(3, "25", "60", "99000");
    Form4->resize(1000, 700);
    Form1->ui.N6->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(Form4));
    const AirState before = airState;
    DiagramView* view = Control<DiagramView>(Form4, "Diagram");
    const QPoint at = view->Layout().Map(10, 40).toPoint();
    MovePointer(view, at);
    QVERIFY(!Control<QLabel>(Form4, "LbReadout")->text().isEmpty());
    QVERIFY(diagram::SameState(airState, before));
    // The pointer's d and I to 0.01, calculated as input type 1 at 99000 Pa.
    const QPointF dI = view->Layout().inverse().map(QPointF(at));
    const Fixed4 d{std::llround(dI.x() * 100) * 100}, I{std::llround(dI.y() * 100) * 100};
    QVERIFY(diagram::Typed(1, d, I, Form4->Geometry().barInput));
    const QString text = Control<QLabel>(Form4, "LbReadout")->text();
    for (const Fixed4 v : {airState.airTemp, airState.moisture, airState.enthalpy,
                           airState.humidity, airState.wetBulb, airState.dewPoint})
      QVERIFY2(text.contains(QString::fromStdString(Fixed4ToText(v))), qPrintable(text));
    // Below 0 °C the tables give no wet-bulb temperature (nor, here, a dew point): "< 0".
    const QPoint winter = view->Layout().Map(1, -5).toPoint();
    MovePointer(view, winter);
    const QPointF wdI = view->Layout().inverse().map(QPointF(winter));
    QVERIFY(diagram::Typed(1, Fixed4{std::llround(wdI.x() * 100) * 100},
                           Fixed4{std::llround(wdI.y() * 100) * 100}, Form4->Geometry().barInput));
    QVERIFY(airState.wetBulb.raw < 0 && airState.dewPoint.raw < 0);
    QVERIFY2(
        Control<QLabel>(Form4, "LbReadout")->text().endsWith(QStringLiteral("tм < 0    tр < 0")),
        qPrintable(Control<QLabel>(Form4, "LbReadout")->text()));
    airState = before;
    MovePointer(view, QPoint(2, 2));  // the title, outside the frame
    QCOMPARE(Control<QLabel>(Form4, "LbReadout")->text(), QStringLiteral("вне диаграммы"));
  }

  // A wet bulb or dew point the model does not mean is no number on the diagram either, as in
  // the batch and JSON (core/model.h Gives): the tables put both above the air near 10 °C and
  // 100 %; the state's tag, the legend and the readout say "> t", and no construction line leads
  // to them.
  void valuesAboveTheAirAreMarkedEverywhereOnTheDiagram() {
    Calculate(3, "10", "100", "99000");
    Form4->resize(1000, 700);
    Form1->ui.N6->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(Form4));
    const diagram::StatePoint* state = Form4->State();
    QVERIFY(state && state->wetBulb.raw > state->at.t.raw && state->dewPoint.raw > state->at.t.raw);
    QVERIFY(!state->wetBulbEnd && !state->dewPointEnd);
    const QString wet = QString::fromStdString(Fixed4ToText(state->wetBulb));
    const QString dew = QString::fromStdString(Fixed4ToText(state->dewPoint));
    int marks = 0;
    for (const VisibleText& v : TextsOf(Form4)) {
      QVERIFY2(!v.text.contains(wet) && !v.text.contains(dew), qPrintable(v.where + ": " + v.text));
      QString text = v.text;
      text.replace(QChar(0xa0), QLatin1Char(' '));
      marks += text.contains(QStringLiteral("tм > t")) && text.contains(QStringLiteral("tр > t"));
    }
    QVERIFY2(marks >= 2, "the state's tag and the legend's line");

    // The readout at a pixel near the state where the tables' values lie above the air.
    DiagramView* view = Control<DiagramView>(Form4, "Diagram");
    const AirState before = airState;
    const QPointF centre = view->Layout().Map(state->at);
    std::optional<QPoint> above;
    for (int dx = -3; dx <= 3 && !above; ++dx) {
      for (int dy = -3; dy <= 3 && !above; ++dy) {
        const QPoint at = centre.toPoint() + QPoint(dx, dy);
        const QPointF dI = view->Layout().inverse().map(QPointF(at));
        if (diagram::Typed(1, Fixed4{std::llround(dI.x() * 100) * 100},
                           Fixed4{std::llround(dI.y() * 100) * 100}, Form4->Geometry().barInput) &&
            airState.wetBulb.raw > airState.airTemp.raw &&
            airState.dewPoint.raw > airState.airTemp.raw)
          above = at;
      }
    }
    airState = before;
    QVERIFY(above);
    MovePointer(view, *above);
    const QString readout = Control<QLabel>(Form4, "LbReadout")->text();
    QVERIFY2(readout.endsWith(QStringLiteral("tм > t    tр > t")), qPrintable(readout));
  }

  // Escape, pressed to leave a field or a menu, never closes the window; Ctrl+W and "Закрыть"
  // do, and the program goes on.
  void escapeKeepsItOpenCtrlWAndCloseClose_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("Ctrl+W") << "Ctrl+W";
    QTest::newRow("Закрыть") << "Закрыть";
  }
  void escapeKeepsItOpenCtrlWAndCloseClose() {
    QFETCH(QString, way);
    Form1->ui.N6->trigger();
    QVERIFY(Activate(Form4));
    for (QWidget* at : {static_cast<QWidget*>(Form4), Control<QWidget>(Form4, "Diagram"),
                        static_cast<QWidget*>(Control<QLineEdit>(Form4, "EdFlow"))}) {
      at->setFocus();
      QTest::keyClick(at, Qt::Key_Escape);
      QVERIFY2(Form4->isVisible(), qPrintable(at->objectName()));
    }
    if (way == QLatin1String("Ctrl+W"))
      QTest::keySequence(Form4, QKeySequence(Qt::CTRL | Qt::Key_W));
    else
      Control<QAction>(Form4, "N5")->trigger();
    QVERIFY(!Form4->isVisible());
    QVERIFY(Form2->isVisible());
    QVERIFY(!Form4->testAttribute(Qt::WA_QuitOnClose));
  }

  void standardShortcutsPrintAndExport() {
    Calculate(3, "25", "60", "99000");
    Form1->ui.N6->trigger();
    QApplication::setActiveWindow(Form4);
    QVERIFY(QTest::qWaitForWindowActive(Form4));
    const QString saved = folder_.filePath(QStringLiteral("shortcut.svg"));
    const QString printed = folder_.filePath(QStringLiteral("shortcut.pdf"));
    Form4->SetSaveChooser(std::make_unique<FixedSaveChooser>(saved));
    Form4->SetPrintSetup(std::make_unique<PdfPrintSetup>(printed));
    QTest::keySequence(Form4, QKeySequence(Qt::CTRL | Qt::Key_E));
    QTest::keySequence(Form4, QKeySequence::Print);
    QVERIFY(QFile::exists(saved));
    QCOMPARE(PdfPageCount(Slurp(printed)), 1);
  }

  void wheelZoomsAtThePointerAndDraggingPans() {
    Calculate(3, "25", "60", "99000");
    Form4->resize(1000, 700);
    Form1->ui.N6->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(Form4));
    DiagramView* view = Control<DiagramView>(Form4, "Diagram");
    const auto frameAt = [&](const QPointF& device) {
      const QPointF dI = view->Layout().inverse().map(device);
      return QPointF(dI.x(), dI.y() - 2.5 * dI.x());
    };
    const QPointF at = view->Layout().Map(8, 30);
    const QPointF before = frameAt(at);
    const double wholeWidth = view->Layout().shown().width();
    // Two notches in: the point under the pointer stays under it, the part shown shrinks.
    for (int notch = 0; notch < 2; ++notch) {
      QWheelEvent wheel(at, view->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(view, &wheel);
    }
    QVERIFY(view->View().has_value());
    QVERIFY(std::abs(view->Layout().shown().width() - wholeWidth / 1.5625) < 1e-6 * wholeWidth);
    const QPointF after = frameAt(at);
    QVERIFY(std::hypot(after.x() - before.x(), after.y() - before.y()) < 1e-6);
    // The readout at any zoom is the calculator's at the pointer's (d, I).
    MovePointer(view, at.toPoint());
    const QPointF dI = view->Layout().inverse().map(QPointF(at.toPoint()));
    QVERIFY(diagram::Typed(1, Fixed4{std::llround(dI.x() * 100) * 100},
                           Fixed4{std::llround(dI.y() * 100) * 100}, Form4->Geometry().barInput));
    QVERIFY(Control<QLabel>(Form4, "LbReadout")
                ->text()
                .contains(QString::fromStdString(Fixed4ToText(airState.airTemp))));

    // Dragging 100 pixels left moves the diagram with the pointer, and is no click.
    QSignalSpy clicks(view, &DiagramView::clicked);
    const QPointF start = QPointF(view->Layout().plot().center().toPoint());
    const QPointF under = frameAt(start);
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, start.toPoint());
    for (int x = 10; x <= 100; x += 10) {
      QMouseEvent move(QEvent::MouseMove, start - QPointF(x, 0), view->mapToGlobal(start),
                       Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(view, &move);
    }
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, (start - QPointF(100, 0)).toPoint());
    QCOMPARE(clicks.count(), 0);
    const QPointF moved = frameAt(start - QPointF(100, 0));
    QVERIFY(std::hypot(moved.x() - under.x(), moved.y() - under.y()) < 1e-3);
    // A click without dragging still reads the point.
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, start.toPoint());
    QCOMPARE(clicks.count(), 1);

    // The page takes the view on the screen.
    QCOMPARE(Form4->Scene().view, view->View());
    // The keys: + in, − out, 0 and "Вся диаграмма" the whole.
    view->setFocus();
    const double zoomed = view->Layout().shown().width();
    QTest::keyClick(view, Qt::Key_Plus);
    QVERIFY(view->Layout().shown().width() < zoomed);
    QTest::keyClick(view, Qt::Key_Minus);
    QVERIFY(std::abs(view->Layout().shown().width() - zoomed) < 1e-6 * zoomed);
    QTest::keyClick(view, Qt::Key_0);
    QVERIFY(!view->View());
    view->ZoomIn();
    Control<QAction>(Form4, "N15")->trigger();
    QVERIFY(!view->View());
    // Out beyond the whole diagram stays at the whole diagram.
    view->ZoomOut();
    QVERIFY(!view->View());
  }

  void printsOneLandscapePage() {
    Calculate(3, "25", "60", "99000");
    const QString path = folder_.filePath(QStringLiteral("diagram-print.pdf"));
    Form4->SetPrintSetup(std::make_unique<PdfPrintSetup>(path));
    Control<QAction>(Form4, "N2")->trigger();
    const QByteArray pdf = Slurp(path);
    QCOMPARE(PdfPageCount(pdf), 1);
    // A4 landscape: the media box is 842 points wide and 595 high.
    QVERIFY2(pdf.contains("/MediaBox [0 0 841") || pdf.contains("/MediaBox [0 0 842"),
             pdf.left(2000).constData());
  }

  void savesByTheNamesExtension_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("PDF") << "d.pdf";
    QTest::newRow("SVG") << "d.svg";
    QTest::newRow("PNG") << "d.png";
    QTest::newRow("JSON") << "d.json";
  }
  void savesByTheNamesExtension() {
    QFETCH(QString, name);
    Calculate(3, "25", "60", "99000");
    const QString path = folder_.filePath(name);
    Form4->SetSaveChooser(std::make_unique<FixedSaveChooser>(path));
    Control<QAction>(Form4, "N3")->trigger();
    const QByteArray bytes = Slurp(path);
    QVERIFY(!bytes.isEmpty());
    if (name.endsWith(".pdf")) {
      QCOMPARE(PdfPageCount(bytes), 1);
    } else if (name.endsWith(".svg")) {
      QXmlStreamReader xml(bytes);
      int polylines = 0;
      while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            xml.name() == QLatin1String("polyline"))
          ++polylines;
      QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
      QVERIFY(polylines >= int(Form4->Geometry().lines.size()));  // every line as a vector
    } else if (name.endsWith(".png")) {
      QCOMPARE(QImage::fromData(bytes).size(), QSize(1754, 1240));
    } else {
      const QJsonObject json = QJsonDocument::fromJson(bytes).object();
      QCOMPARE(json.value("pressure").toDouble(), 99000.0);
      QCOMPARE(json.value("lines").toArray().size(),
               int(Form4->Geometry().lines.size() + Form4->Geometry().rays.size()));
      QCOMPARE(json.value("state").toObject().value("d").toDouble(), 12.5821);
    }
  }

  void aCancelledSaveWritesNothingAndAFailedOneSaysWhy() {
    const QStringList before = QDir(folder_.path()).entryList(QDir::Files);
    Form4->SetSaveChooser(std::make_unique<FixedSaveChooser>(QString()));
    Control<QAction>(Form4, "N3")->trigger();
    QCOMPARE(QDir(folder_.path()).entryList(QDir::Files), before);

    Form4->SetSaveChooser(std::make_unique<FixedSaveChooser>(folder_.filePath("no/such/d.png")));
    guard_->OnNext([](QWidget*) {});
    Control<QAction>(Form4, "N3")->trigger();
    const QList<ModalRecord> boxes = guard_->Take();
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].text.startsWith(QStringLiteral("Не удалось записать файл")),
             qPrintable(boxes[0].text));
  }

 private:
  QTemporaryDir folder_;
  std::unique_ptr<ModalGuard> guard_;
  std::unique_ptr<Windows> windows_;
};

}  // namespace idcalc::test

IDCALC_WINDOW_TEST_MAIN(idcalc::test::DiagramWindowTest)
#include "diagram_window_test.moc"
