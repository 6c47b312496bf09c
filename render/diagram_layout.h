// Where the diagram goes on a page or a window: the plot frame, the legend, the chain's table,
// and the one mapping between the (d, I) plane and device coordinates.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QTransform>
#include <optional>

#include "diagram/geometry.h"
#include "render/chain_table.h"
#include "render/diagram_scene.h"

namespace idcalc::render {

// The frame spans d from 0 to a whole number of g/kg and y = I - 2.5·d over the lines' range. A
// g/kg is 2.5 times as wide as a kJ/kg is high: isenthalps fall at 45° and the 0 °С isotherm,
// I = 2.5·d, is horizontal. With a chain, its table takes a strip along the bottom.
//
// Lines and gaps follow the target's size; the base font does too, but never below a readable
// size at the device's logical resolution `dpi` (a screen at any scale factor, a printer's
// page): on a small target the labels then thin out rather than shrink.
class DiagramLayout {
 public:
  DiagramLayout(const diagram::Geometry& g, const QRectF& target, qreal dpi = 96);
  // The scene's layout: with its chain's table when it draws a chain.
  DiagramLayout(const DiagramScene& scene, const QRectF& target, qreal dpi = 96);

  QRectF target() const { return target_; }  // the whole of what it lays out
  qreal unit() const { return unit_; }  // a tenth of the size-given font size, in device pixels
  qreal fontSize() const { return font_; }
  // The least base font at the device's resolution, in device pixels: kMinimumFontPoints.
  qreal leastFont() const { return least_; }
  QRectF title() const { return title_; }
  QRectF plot() const { return plot_; }      // the frame of the diagram
  QRectF legend() const { return legend_; }  // beside the frame, or below it on a tall target
  // The chain's table along the bottom, under the scales and the legend; none without a chain.
  const std::optional<TableBlock>& table() const { return table_; }
  QRectF tableArea() const { return tableArea_; }
  // The title block at the lower right corner, under everything else; empty without one.
  QRectF titleBlock() const { return titleBlock_; }
  double dFrame() const { return dFrame_; }  // d at the whole diagram's right edge, g/kg
  // The whole diagram in the frame's coordinates (x = d, y = I - 2.5·d), and the part shown.
  QRectF whole() const { return whole_; }
  QRectF shown() const { return shown_; }

  // (d, I) → device, and back.
  const QTransform& transform() const { return transform_; }
  const QTransform& inverse() const { return inverse_; }
  QPointF Map(double d, double I) const { return transform_.map(QPointF(d, I)); }
  QPointF Map(const diagram::Point& p) const;

 private:
  DiagramLayout(const diagram::Geometry& g, const QRectF& target,
                const std::optional<process::Table>& table, int tableRows, qreal dpi,
                const std::optional<QRectF>& view, bool titleBlock);

  QRectF target_;
  qreal unit_, font_, least_;
  QRectF title_, plot_, legend_, tableArea_, titleBlock_;
  std::optional<TableBlock> table_;
  double dFrame_ = 1;
  QRectF whole_, shown_;
  QTransform transform_, inverse_;
};

// The view of the frame's coordinates (x = d, y = I - 2.5·d) that shows the isotherms tMin to
// tMax (°C) over d from 0 to dMax (g/kg), by the enthalpy relation I = 1.005·t + (2.5 +
// 0.0018·t)·d.
QRectF ViewOfTemperatures(double tMin, double tMax, double dMax);

// The part of the diagram a scene shows when it chooses none (its view), in the frame's
// coordinates. The physical model's diagram reaches from −40 to +50 °C and 40 g/kg, which leaves
// the winter corner a sliver: it shows −30…+40 °C over 0…30 g/kg, or with a chain the box of the
// chain's states, with the calculation's point where it is drawn. None for the tables: their
// whole diagram.
std::optional<QRectF> DefaultView(const DiagramScene& scene);

// The smallest base font, in points: its labels are about 7 pt, the least a printed diagram uses.
inline constexpr qreal kMinimumFontPoints = 8.6;

// The raw value of a Fixed4 as a double (exact below 2^53).
inline double Value(Fixed4 v) {
  return static_cast<double>(v.raw) / 10000;
}

}  // namespace idcalc::render
