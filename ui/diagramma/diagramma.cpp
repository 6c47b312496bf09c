// The diagram window: follows the calculation window, reads out under the pointer, prints, saves.
#include "ui/diagramma/diagramma.h"

#include <QGuiApplication>
#include <QKeySequence>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <stdexcept>

#include "core/number_text.h"
#include "render/diagram_export.h"
#include "render/diagram_painter.h"
#include "ui/handler.h"
#include "ui/screen_fit.h"

namespace idcalc {

TForm4* Form4 = nullptr;

namespace {

constexpr Fixed4 kStandardBarInput{1013250000};  // 101325 Pa before the first calculation

}  // namespace

TForm4::TForm4(QWidget* parent)
    : QMainWindow(parent),
      geometry_(diagram::BuildGeometry(kStandardBarInput)),
      printSetup_(std::make_unique<DialogPrintSetup>()),
      saveChooser_(std::make_unique<DialogSaveChooser>()) {
  ui.setupUi(this);
  // Closing hides the window; only the chooser's closing ends the program.
  setAttribute(Qt::WA_QuitOnClose, false);
  // The designed size where the screen has room for it, centred; smaller where it has not.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect room = screen->availableGeometry();
    const QSize fitted = size().boundedTo(room.size() * 0.92);
    resize(fitted);
    move(room.center() - QPoint(fitted.width() / 2, fitted.height() / 2));
  }
  ui.N2->setShortcut(QKeySequence::Print);
  ui.N3->setShortcut(QKeySequence::Save);
  ui.Diagram->SetScene(&geometry_, nullptr);
  ui.LbReadout->setMinimumHeight(ui.LbReadout->fontMetrics().height() + 4);

  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
  connect(ui.Diagram, &DiagramView::readoutChanged, ui.LbReadout, &QLabel::setText);
  ConnectHandler(ui.N2, &QAction::triggered, this, &TForm4::N2Click);
  ConnectHandler(ui.N3, &QAction::triggered, this, &TForm4::N3Click);
  ConnectHandler(ui.N5, &QAction::triggered, this, &TForm4::N5Click);
}

TForm4::~TForm4() = default;

void TForm4::SetPrintSetup(std::unique_ptr<PrintSetup> setup) {
  printSetup_ = std::move(setup);
}

void TForm4::SetSaveChooser(std::unique_ptr<SaveChooser> chooser) {
  saveChooser_ = std::move(chooser);
}

void TForm4::Bring() {
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

void TForm4::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) KeepOnScreen(this);
  QMainWindow::showEvent(event);
}

void TForm4::ShowState(const AirState& calculated) {
  if (!(calculated.barInput == geometry_.barInput))
    geometry_ = diagram::BuildGeometry(calculated.barInput);
  state_ = diagram::BuildStatePoint(geometry_, calculated);
  ui.Diagram->SetScene(&geometry_, &*state_);
}

void TForm4::N2Click() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setDocName(QStringLiteral("I-d диаграмма"));
  if (!printSetup_->Choose(printer, this)) return;
  QPainter painter;
  if (!painter.begin(&printer)) throw std::runtime_error("Printer selected is not valid");
  // The painter's origin is the printable area's corner; the diagram fills that area.
  const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
  render::PaintDiagram(painter, QRectF(QPointF(0, 0), area.size()),
                       {&geometry_, State(), std::string(DecimalSeparator())});
  painter.end();
}

void TForm4::N3Click() {
  const QString path = saveChooser_->Choose(this);
  if (path.isEmpty()) return;
  const QString error =
      render::ExportDiagram(path, {&geometry_, State(), std::string(DecimalSeparator())});
  if (!error.isEmpty()) throw std::runtime_error(error.toStdString());
}

void TForm4::N5Click() {
  close();
}

}  // namespace idcalc
