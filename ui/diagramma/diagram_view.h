// DiagramView: the diagram drawn into a widget, scaled to it, with the readout under the pointer
// or the keyboard's cursor and their (d, I) on a click or Enter; named and described for a screen
// reader. The wheel zooms at the pointer, dragging pans, and +, − and 0 zoom from the keyboard.
#pragma once

#include <QWidget>
#include <optional>
#include <string>
#include <utility>

#include "core/calculator.h"
#include "render/diagram_layout.h"
#include "render/diagram_scene.h"
#include "ui/diagramma/diagram_cursor.h"

class QScrollBar;

namespace idcalc {

class DiagramView : public QWidget {
  Q_OBJECT

 public:
  explicit DiagramView(QWidget* parent = nullptr);

  // What to draw; nothing in it is owned, all of it outlives the next SetScene. The separator is
  // the one setting's at each paint.
  void SetScene(const render::DiagramScene& scene);

  // The chain state ringed as the selected one (on the screen only), or none.
  void SetSelected(std::optional<std::size_t> state);

  // The part of the diagram shown, in the frame's coordinates (render::DiagramScene::view); none
  // for the whole diagram.
  const std::optional<QRectF>& View() const { return view_; }
  void SetView(const std::optional<QRectF>& view);
  // Zooms by `factor` (above 1 closer) keeping the diagram's point under `at` where it is; out to
  // the whole diagram at most, in to a fiftieth of its width.
  void ZoomAt(double factor, const QPointF& at);
  // The keys and the menu zoom keeping the keyboard's cursor, else the selected chain state,
  // else the calculation's point where they are, and bring it into view when it was out of it;
  // with none of them, at the middle.
  void ZoomIn();
  void ZoomOut();
  void ShowWhole();

  // The layout at the widget's present size and separator; the paint and the pointer share it.
  const render::DiagramLayout& Layout() const;

  // What the calculator gives at a widget position: the pointer's d and I to 0.01, calculated as
  // input type 1 at the diagram's pressure; nothing outside the diagram.
  std::optional<idcalc::Reading> ReadoutAt(const QPointF& position) const;

  // The readout line for a position: t, d, I, F, wet-bulb temperature and dew point with the
  // locale's separator, or "вне диаграммы".
  QString ReadoutText(const QPointF& position) const;

  // The pointer's d and I to 0.01, as the readout rounds them, inside the frame; nothing outside.
  std::optional<std::pair<Fixed4, Fixed4>> PointerPair(const QPointF& position) const;

  // Where the keyboard's cursor is in the widget; none until an arrow key placed it.
  std::optional<QPointF> CursorPosition() const;

  // The scroll bar of a legend too long for its area (the wheel over the legend, Page Up and Page
  // Down scroll it too); hidden while the legend fits whole.
  QScrollBar* LegendScrollBar() const { return legendScroll_; }

 signals:
  void readoutChanged(const QString& text);
  // The keyboard moved the cursor; the readout has changed with it.
  void cursorMoved();
  // A press and release of the left button inside the frame without dragging, or Enter or Space
  // on the keyboard's cursor.
  void clicked(const QPointF& position);
  void viewChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // Arrow keys move the cursor, Shift in bigger steps; Enter and Space click where it is.
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  // The texts a screen reader reads take the new locale's separator.
  void changeEvent(QEvent* event) override;

 private:
  render::DiagramScene Scene() const;
  // Where the point zooming keeps is in the widget, or none.
  std::optional<QPointF> KeptInView() const;
  void ZoomKeeping(double factor);
  // The accessible name with the pressure, and the description: the cursor's reading first,
  // then the calculation's state and the chain's.
  void UpdateAccessibleTexts();
  // The legend's scroll bar for the present layout: shown with its range, or hidden.
  void UpdateLegendScroll();

  render::DiagramScene scene_;
  std::optional<std::size_t> selected_;
  std::optional<QRectF> view_;
  std::optional<QPointF> pressedAt_;  // the left button's press, while it is held
  QRectF panFrom_;                    // the part shown at that press
  bool panning_ = false;
  mutable std::optional<render::DiagramLayout> layout_;  // for the present size and scene
  mutable std::string layoutSeparator_;                  // the separator it was laid out with
  DiagramCursor cursor_;
  std::optional<QPointF> pointer_;  // where the pointer is over the view, for the readout
  QScrollBar* legendScroll_;
};

}  // namespace idcalc
