// DiagramView: the diagram drawn into a widget, scaled to it, with the readout under the pointer.
#pragma once

#include <QWidget>
#include <optional>

#include "diagram/calculator.h"
#include "render/diagram_layout.h"
#include "render/diagram_scene.h"

namespace idcalc {

class DiagramView : public QWidget {
  Q_OBJECT

 public:
  explicit DiagramView(QWidget* parent = nullptr);

  // The lines and the state to draw; neither is owned, both outlive the next SetScene.
  void SetScene(const diagram::Geometry* geometry, const diagram::StatePoint* state);

  // The layout at the widget's present size.
  const render::DiagramLayout& Layout() const;

  // What the calculator gives at a widget position: the pointer's d and I to 0.01, calculated as
  // input type 1 at the diagram's pressure; nothing outside the diagram.
  std::optional<diagram::Reading> ReadoutAt(const QPointF& position) const;

  // The readout line for a position: t, d, I, F, wet-bulb temperature and dew point with the
  // locale's separator, or "вне диаграммы".
  QString ReadoutText(const QPointF& position) const;

 signals:
  void readoutChanged(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  render::DiagramScene Scene() const;

  const diagram::Geometry* geometry_ = nullptr;
  const diagram::StatePoint* state_ = nullptr;
  mutable std::optional<render::DiagramLayout> layout_;  // for the present size and scene
};

}  // namespace idcalc
