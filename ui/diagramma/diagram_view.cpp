// Painting the diagram into the widget, reading the calculator under the pointer or the keyboard's
// cursor, and saying it to a screen reader.
#include "ui/diagramma/diagram_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <cmath>

#include "core/number_text.h"
#include "diagram/state_point.h"
#include "render/chain_drawing.h"
#include "render/diagram_painter.h"
#include "render/legend.h"
#include "render/style.h"
#include "ui/accessible_labels.h"
#include "ui/diagramma/diagram_words.h"

namespace idcalc {
namespace {

constexpr double kZoomStep = 1.25;  // one notch of the wheel, one press of + or −

// The pointer's value to 0.01, as a raw Fixed4.
Fixed4 Hundredths(double v) {
  return Fixed4{static_cast<std::int64_t>(std::llround(v * 100)) * 100};
}

}  // namespace

DiagramView::DiagramView(QWidget* parent)
    : QWidget(parent), legendScroll_(new QScrollBar(Qt::Vertical, this)) {
  // Before anything asks for its accessible interface.
  setProperty(kCanvas, true);
  legendScroll_->setObjectName(QStringLiteral("LegendScroll"));
  legendScroll_->setAccessibleName(tr("Прокрутка легенды"));
  legendScroll_->setCursor(Qt::ArrowCursor);
  legendScroll_->hide();
  connect(legendScroll_, &QScrollBar::valueChanged, this, [this] { update(); });
  setMouseTracking(true);
  setCursor(Qt::CrossCursor);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(200, 160);  // beside the chain panel on a 512-unit-wide screen
  // The focus lets the arrow keys read the diagram without a mouse, and +, − and 0 zoom.
  setFocusPolicy(Qt::StrongFocus);
  UpdateAccessibleTexts();
}

void DiagramView::SetScene(const render::DiagramScene& scene) {
  scene_ = scene;
  layout_.reset();
  UpdateAccessibleTexts();
  update();
  // The readout is the new diagram's at the pointer, or at the keyboard's cursor, not the old
  // one's until either moves.
  const std::optional<QPointF> at = pointer_     ? pointer_
                                    : hasFocus() ? CursorPosition()
                                                 : std::nullopt;
  if (at) emit readoutChanged(ReadoutText(*at));
}

void DiagramView::SetSelected(std::optional<std::size_t> state) {
  selected_ = state;
  update();
}

render::DiagramScene DiagramView::Scene() const {
  render::DiagramScene scene = scene_;
  scene.separator = std::string(DecimalSeparator());
  scene.view = view_;
  scene.legendScroll = legendScroll_->isHidden() ? 0 : legendScroll_->value();
  return scene;
}

void DiagramView::SetView(const std::optional<QRectF>& view) {
  view_ = view;
  layout_.reset();
  update();
  emit viewChanged();
}

void DiagramView::ZoomAt(double factor, const QPointF& at) {
  const render::DiagramLayout& layout = Layout();
  const QRectF shown = layout.shown(), whole = layout.whole();
  const QPointF anchorAt = layout.plot().contains(at) ? at : layout.plot().center();
  const QPointF dI = layout.inverse().map(anchorAt);
  const QPointF a(dI.x(), dI.y() - static_cast<double>(diagram::kSkew) * dI.x());  // (d, y)
  factor = std::max(factor, shown.width() / whole.width());       // out to the whole
  factor = std::min(factor, 50 * shown.width() / whole.width());  // in to a fiftieth
  const QRectF next(a.x() - (a.x() - shown.left()) / factor, a.y() - (a.y() - shown.top()) / factor,
                    shown.width() / factor, shown.height() / factor);
  if (next.width() >= whole.width() - 1e-9 && next.height() >= whole.height() - 1e-9)
    ShowWhole();
  else
    SetView(next);
}

std::optional<QPointF> DiagramView::KeptInView() const {
  if (const auto cursor = CursorPosition()) return cursor;
  const render::DiagramLayout& layout = Layout();
  if (selected_ && scene_.chain && *selected_ < scene_.chain->calculated.states.size()) {
    const Reading& r = scene_.chain->calculated.states[*selected_].reading;
    return layout.Map(static_cast<double>(r.d.raw) / 10000, static_cast<double>(r.I.raw) / 10000);
  }
  if (scene_.state) return layout.Map(scene_.state->at);
  return std::nullopt;
}

void DiagramView::ZoomKeeping(double factor) {
  const std::optional<QPointF> kept = KeptInView();
  const render::DiagramLayout& layout = Layout();
  if (!kept || layout.plot().contains(*kept)) {
    ZoomAt(factor, kept.value_or(layout.plot().center()));
    return;
  }
  // Out of view: zoomed at the middle, then moved so that the point is the middle.
  const QPointF dI = layout.inverse().map(*kept);
  ZoomAt(factor, layout.plot().center());
  if (!view_) return;  // the whole diagram: the point is where it is
  const QRectF shown = Layout().shown();
  const QPointF a(dI.x(), dI.y() - static_cast<double>(diagram::kSkew) * dI.x());  // (d, y)
  SetView(QRectF(a - QPointF(shown.width() / 2, shown.height() / 2), shown.size()));
}

void DiagramView::ZoomIn() {
  ZoomKeeping(kZoomStep);
}

void DiagramView::ZoomOut() {
  ZoomKeeping(1 / kZoomStep);
}

void DiagramView::ShowWhole() {
  // No view is the scene's default one, which for the physical model is a part of it.
  SetView(render::DefaultView(Scene()) ? std::optional(Layout().whole()) : std::nullopt);
}

const render::DiagramLayout& DiagramView::Layout() const {
  // The chain's table writes its numbers with the separator, which the locale may change.
  if (!layout_ || layoutSeparator_ != DecimalSeparator()) {
    const render::DiagramScene scene = Scene();
    layout_.emplace(scene, QRectF(rect()), logicalDpiY());
    layoutSeparator_ = scene.separator;
    // The legend's room comes with the layout, and the scroll bar of a legend too long for it.
    const_cast<DiagramView*>(this)->UpdateLegendScroll();
  }
  return *layout_;
}

std::optional<std::pair<Fixed4, Fixed4>> DiagramView::PointerPair(const QPointF& position) const {
  if (!scene_.geometry || !scene_.geometry->limits.valid || !Layout().plot().contains(position))
    return std::nullopt;
  const QPointF dI = Layout().inverse().map(position);
  return std::pair(Hundredths(dI.x()), Hundredths(dI.y()));
}

std::optional<idcalc::Reading> DiagramView::ReadoutAt(const QPointF& position) const {
  const auto pair = PointerPair(position);
  if (!pair) return std::nullopt;
  return diagram::ReadAt(*scene_.geometry, pair->first, pair->second);
}

QString DiagramView::ReadoutText(const QPointF& position) const {
  const auto r = ReadoutAt(position);
  if (!r) return tr("вне диаграммы");
  return ReadingWords(*r, Scene(), QStringLiteral("    "));
}

std::optional<QPointF> DiagramView::CursorPosition() const {
  return cursor_.Position(Layout().transform());
}

void DiagramView::UpdateAccessibleTexts() {
  const render::DiagramScene scene = Scene();
  QStringList parts;
  if (const auto at = CursorPosition()) {
    const auto r = ReadoutAt(*at);
    parts << tr("Курсор: %1")
                 .arg(r ? ReadingWords(*r, scene, QStringLiteral(", ")) : tr("вне диаграммы"));
  }
  if (const QString words = SceneWords(scene); !words.isEmpty()) parts << words;
  // Only what changed: each change is announced, and a screen reader says it again.
  if (const QString name = DiagramName(scene); name != accessibleName()) setAccessibleName(name);
  if (const QString description = parts.join(QStringLiteral(". "));
      description != accessibleDescription())
    setAccessibleDescription(description);
}

void DiagramView::UpdateLegendScroll() {
  const render::DiagramLayout& layout = *layout_;
  const qreal overflow = render::FitLegend(layout, Scene(), this).overflow;
  if (overflow < 1) {
    legendScroll_->hide();
    return;
  }
  const QRect area = layout.legend().toAlignedRect();
  const int width = legendScroll_->sizeHint().width();
  legendScroll_->setGeometry(std::min(area.right() + 1, this->width() - width), area.top(), width,
                             area.height());
  legendScroll_->setRange(0, int(std::ceil(overflow)));
  legendScroll_->setPageStep(area.height());
  legendScroll_->setSingleStep(std::max(1, int(layout.fontSize() * 1.5)));
  legendScroll_->show();
}

void DiagramView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Layout();  // the legend's scroll bar is set before the scene is taken
  const render::DiagramScene scene = Scene();
  render::PaintDiagram(painter, Layout(), scene);
  if (selected_ && render::HasChain(scene) && *selected_ < scene.chain->calculated.states.size()) {
    const QPointF at = render::StatePosition(Layout(), scene, *selected_);
    if (Layout().plot().contains(at)) {
      const qreal r = 0.85 * Layout().fontSize();
      painter.setRenderHint(QPainter::Antialiasing, true);
      painter.setPen(render::style::Pen(render::style::kSelected, 0.25 * r));
      painter.setBrush(Qt::NoBrush);
      painter.drawEllipse(at, r, r);
    }
  }
  // The keyboard's cursor shows while the keyboard works the diagram, inside the frame: zoomed
  // away, it waits outside until an arrow key brings it back.
  if (const auto at = CursorPosition(); hasFocus() && at && Layout().plot().contains(*at)) {
    painter.setClipRect(Layout().plot());
    cursor_.Paint(painter, Layout().transform(), 2 * Layout().fontSize());
  }
}

void DiagramView::mouseMoveEvent(QMouseEvent* event) {
  pointer_ = event->position();
  if (pressedAt_ && (event->buttons() & Qt::LeftButton)) {
    const QPointF moved = event->position() - *pressedAt_;
    if (!panning_ && moved.manhattanLength() >= QApplication::startDragDistance()) {
      panning_ = true;
      setCursor(Qt::ClosedHandCursor);
    }
    if (panning_) {
      // The part shown moves against the pointer: a pixel is 1/m11 of d and 1/m22 of y.
      const QTransform& t = Layout().transform();
      SetView(panFrom_.translated(-moved.x() / t.m11(), -moved.y() / t.m22()));
      return;
    }
  }
  emit readoutChanged(ReadoutText(event->position()));
  QWidget::mouseMoveEvent(event);
}

void DiagramView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    pressedAt_ = event->position();
    panFrom_ = Layout().shown();
    panning_ = false;
  }
  QWidget::mousePressEvent(event);
}

void DiagramView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && pressedAt_) {
    const QPointF at = *pressedAt_;
    const bool dragged = panning_;
    pressedAt_.reset();
    panning_ = false;
    setCursor(Qt::CrossCursor);
    if (!dragged && Layout().plot().contains(at)) emit clicked(at);
  }
  QWidget::mouseReleaseEvent(event);
}

void DiagramView::wheelEvent(QWheelEvent* event) {
  const double notches = event->angleDelta().y() / 120.0;
  if (notches == 0) return QWidget::wheelEvent(event);
  // Over a legend that does not fit, the wheel scrolls it.
  if (!legendScroll_->isHidden() && Layout().legend().contains(event->position())) {
    legendScroll_->setValue(legendScroll_->value() -
                            int(std::lround(notches * 3 * legendScroll_->singleStep())));
    event->accept();
    return;
  }
  ZoomAt(std::pow(kZoomStep, notches), event->position());
  emit readoutChanged(ReadoutText(event->position()));
  event->accept();
}

void DiagramView::leaveEvent(QEvent* event) {
  pointer_.reset();
  emit readoutChanged(QString());
  QWidget::leaveEvent(event);
}

void DiagramView::resizeEvent(QResizeEvent* event) {
  layout_.reset();
  QWidget::resizeEvent(event);
}

void DiagramView::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      ZoomIn();
      return;
    case Qt::Key_Minus:
      ZoomOut();
      return;
    case Qt::Key_0:
      ShowWhole();
      return;
    // A legend too long for its area scrolls from the keyboard too.
    case Qt::Key_PageDown:
    case Qt::Key_PageUp:
      if (legendScroll_->isHidden()) break;
      legendScroll_->triggerAction(event->key() == Qt::Key_PageDown
                                       ? QAbstractSlider::SliderPageStepAdd
                                       : QAbstractSlider::SliderPageStepSub);
      return;
    default:
      break;
  }
  const render::DiagramLayout& layout = Layout();
  // The first arrow key starts at the calculation's point where it is drawn, else mid-frame.
  QPointF start = layout.plot().center();
  if (scene_.state && layout.plot().contains(layout.Map(scene_.state->at)))
    start = layout.Map(scene_.state->at);
  if (cursor_.Key(*event, layout.transform(), layout.plot(), start)) {
    const QString readout = ReadoutText(*CursorPosition());
    emit readoutChanged(readout);
    UpdateAccessibleTexts();
    update();
    emit cursorMoved();
    return;
  }
  const auto at = CursorPosition();
  const bool press = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                     event->key() == Qt::Key_Space;
  if (press && at && layout.plot().contains(*at)) {
    emit clicked(*at);
    return;
  }
  QWidget::keyPressEvent(event);
}

void DiagramView::focusInEvent(QFocusEvent* event) {
  update();
  QWidget::focusInEvent(event);
}

void DiagramView::focusOutEvent(QFocusEvent* event) {
  update();
  QWidget::focusOutEvent(event);
}

void DiagramView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) UpdateAccessibleTexts();
  QWidget::changeEvent(event);
}

}  // namespace idcalc
