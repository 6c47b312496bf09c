// The diagram's costs: all line families, the state point, the readout under the pointer, a full
// repaint at 1600 × 1000, the PNG export of the default page, and opening the window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>

#include "core/air_state.h"
#include "core/calculation.h"
#include "core/calculator.h"
#include "core/extended.h"
#include "core/model.h"
#include "core/number_text.h"
#include "diagram/geometry.h"
#include "diagram/state_point.h"
#include "render/diagram_export.h"
#include "render/diagram_painter.h"
#include "ui/diagramma/diagramma.h"

namespace idcalc::bench {
namespace {

constexpr std::int64_t kBarInputs[] = {1013250000, 990000000};  // 101325 Pa, 99000 Pa

// The worked example 25 °C, 60 %, 99000 Pa, as the calculation window leaves it.
AirState Calculated() {
  airState = AirState{};
  airState.inputType = 3;
  RunCalculation(3, "25", "60", "99000");
  return airState;
}

// The models of the registry by their number (0 the tables, 1 the physical model).
Model ModelAt(std::int64_t number) {
  return *ModelByNumber(static_cast<int>(number));
}

void BM_BuildGeometry(benchmark::State& state) {
  const Fixed4 bar{kBarInputs[state.range(0)]};
  const Model model = ModelAt(state.range(1));
  for (auto _ : state) benchmark::DoNotOptimize(diagram::BuildGeometry(bar, model));
}
BENCHMARK(BM_BuildGeometry)
    ->ArgNames({"pressure", "model"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

void BM_StatePoint(benchmark::State& state) {
  const AirState calculated = Calculated();
  const diagram::Geometry g = diagram::BuildGeometry(calculated.barInput);
  for (auto _ : state) benchmark::DoNotOptimize(diagram::BuildStatePoint(g, calculated));
}
BENCHMARK(BM_StatePoint)->Unit(benchmark::kMicrosecond);

// The readout as the view does it on each mouse move: the pointer mapped to (d, I), the
// calculation, the six numbers formatted, and the label's text set.
void BM_HoverReadout(benchmark::State& state) {
  ChainDocument document;
  TForm4 window(document);
  window.resize(1600, 1000);
  window.ShowState(Calculated());
  auto* view = window.findChild<DiagramView*>(QStringLiteral("Diagram"));
  const QPointF inside = view->Layout().Map(10, 40);
  int step = 0;
  for (auto _ : state) {
    const QPointF at = inside + QPointF(step++ % 7, 0);
    QMouseEvent move(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(view, &move);
  }
  if (window.findChild<QLabel*>(QStringLiteral("LbReadout"))->text().isEmpty())
    state.SkipWithError("no readout");
}
BENCHMARK(BM_HoverReadout)->Unit(benchmark::kMicrosecond);

void BM_PaintDiagram(benchmark::State& state) {
  const AirState calculated = Calculated();
  const diagram::Geometry g = diagram::BuildGeometry(calculated.barInput);
  const diagram::StatePoint point = diagram::BuildStatePoint(g, calculated);
  QImage image(1600, 1000, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter painter(&image);
    render::PaintDiagram(painter, QRectF(0, 0, 1600, 1000), {&g, &point, std::string(",")});
  }
}
BENCHMARK(BM_PaintDiagram)->Unit(benchmark::kMillisecond);

// Saving the default page as PNG (1754 × 1240, A4 at 150 dpi) through the export: drawing,
// compressing and writing the file.
void BM_ExportPng(benchmark::State& state) {
  const AirState calculated = Calculated();
  const diagram::Geometry g = diagram::BuildGeometry(calculated.barInput);
  const diagram::StatePoint point = diagram::BuildStatePoint(g, calculated);
  const QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("diagram.png"));
  for (auto _ : state) {
    const QString error = render::ExportDiagram(path, {&g, &point, std::string(",")});
    if (!error.isEmpty()) state.SkipWithError(error.toStdString().c_str());
  }
  state.counters["bytes"] = double(QFileInfo(path).size());
}
BENCHMARK(BM_ExportPng)->Unit(benchmark::kMillisecond);

// The default page as idcalc-diagram makes it in each model: the lines built at 99000 Pa, the
// state point of 25 °C and 60 % in that model, the page drawn, compressed and written.
void BM_DiagramPng(benchmark::State& state) {
  const Model model = ModelAt(state.range(0));
  const Fixed4 bar = Calculated().barInput;
  const auto calculated = Calculator(bar, model).FromPair(3, Fixed4{250000}, Fixed4{600000});
  if (!calculated) return state.SkipWithError("no state");
  const QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("diagram.png"));
  for (auto _ : state) {
    const diagram::Geometry g = diagram::BuildGeometry(bar, model);
    const diagram::StatePoint point = diagram::BuildStatePoint(g, 3, *calculated);
    const QString error = render::ExportDiagram(path, {&g, &point, std::string(",")});
    if (!error.isEmpty()) state.SkipWithError(error.toStdString().c_str());
  }
}
BENCHMARK(BM_DiagramPng)->ArgName("model")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// What "Диаграмма" costs the first time: the window built (its lines at 101325 Pa), given the
// calculated state, and drawn once at its size.
void BM_OpenWindow(benchmark::State& state) {
  const AirState calculated = Calculated();
  for (auto _ : state) {
    ChainDocument document;
    TForm4 window(document);
    window.ShowState(calculated);
    benchmark::DoNotOptimize(window.grab());
  }
}
BENCHMARK(BM_OpenWindow)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace idcalc::bench

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  idcalc::InitFloatingPoint();
  idcalc::SetDecimalSeparator(",");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
