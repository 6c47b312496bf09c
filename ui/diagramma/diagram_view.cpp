// Painting the diagram into the widget and reading the calculator under the pointer.
#include "ui/diagramma/diagram_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "core/number_text.h"
#include "diagram/state_point.h"
#include "render/diagram_painter.h"

namespace idcalc {
namespace {

const diagram::Geometry kNoLines{};

// The pointer's value to 0.01, as a raw Fixed4.
Fixed4 Hundredths(double v) {
  return Fixed4{static_cast<std::int64_t>(std::llround(v * 100)) * 100};
}

}  // namespace

DiagramView::DiagramView(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setCursor(Qt::CrossCursor);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(320, 240);
}

void DiagramView::SetScene(const diagram::Geometry* geometry, const diagram::StatePoint* state) {
  geometry_ = geometry;
  state_ = state;
  layout_.reset();
  update();
}

render::DiagramScene DiagramView::Scene() const {
  return {geometry_, state_, std::string(DecimalSeparator())};
}

const render::DiagramLayout& DiagramView::Layout() const {
  if (!layout_) layout_.emplace(geometry_ ? *geometry_ : kNoLines, QRectF(rect()));
  return *layout_;
}

std::optional<diagram::Reading> DiagramView::ReadoutAt(const QPointF& position) const {
  if (!geometry_ || !geometry_->limits.valid || !Layout().plot().contains(position))
    return std::nullopt;
  const QPointF dI = Layout().inverse().map(position);
  return diagram::ReadAt(*geometry_, Hundredths(dI.x()), Hundredths(dI.y()));
}

QString DiagramView::ReadoutText(const QPointF& position) const {
  const auto r = ReadoutAt(position);
  if (!r) return QStringLiteral("вне диаграммы");
  const render::DiagramScene scene = Scene();
  const auto n = [&](Fixed4 v) { return render::Number(v, scene); };
  return QStringLiteral(
             "t = %1 °С    d = %2 г/кГ    I = %3 кДж/кГ    F = %4 %    tм = %5 °С    "
             "tр = %6 °С")
      .arg(n(r->t), n(r->d), n(r->I), n(r->F), n(r->wetBulb), n(r->dewPoint));
}

void DiagramView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  render::PaintDiagram(painter, QRectF(rect()), Scene());
}

void DiagramView::mouseMoveEvent(QMouseEvent* event) {
  emit readoutChanged(ReadoutText(event->position()));
  QWidget::mouseMoveEvent(event);
}

void DiagramView::leaveEvent(QEvent* event) {
  emit readoutChanged(QString());
  QWidget::leaveEvent(event);
}

void DiagramView::resizeEvent(QResizeEvent* event) {
  layout_.reset();
  QWidget::resizeEvent(event);
}

}  // namespace idcalc
