// Fitting the skewed (d, I) frame, its labels and the legend into a target rectangle.
#include "render/diagram_layout.h"

#include <algorithm>
#include <cmath>

#include "core/constants.h"
#include "render/title_block.h"

namespace idcalc::render {
namespace {

constexpr double kSkew = static_cast<double>(diagram::kSkew);

const diagram::Geometry kNoLines{};

double Y(double d, double I) {
  return I - kSkew * d;
}

}  // namespace

QRectF ViewOfTemperatures(double tMin, double tMax, double dMax) {
  // y = I - 2.5·d = 1.005·t + 0.0018·t·d: each isotherm's lowest and highest y over the range.
  const auto y = [](double t, double d) {
    return static_cast<double>(kDryAirHeatTables) * t +
           static_cast<double>(kVapourHeatTables) * t * d;
  };
  const double low = std::min(y(tMin, 0), y(tMin, dMax)),
               high = std::max(y(tMax, 0), y(tMax, dMax));
  return QRectF(0, low, dMax, high - low);
}

std::optional<QRectF> DefaultView(const DiagramScene& scene) {
  // A model that sets its diagram's span (a largest d: the physical model's printed span) rather
  // than ending where its tables do.
  if (!scene.geometry || scene.geometry->limits.dTop.raw <= 0) return std::nullopt;
  // Each point as (d, y = I - 2.5·d).
  double left = 0, right = 0, low = 0, high = 0;
  bool any = false;
  const auto add = [&](Fixed4 d, Fixed4 I) {
    const double x = Value(d), y = Y(x, Value(I));
    left = any ? std::min(left, x) : x;
    right = any ? std::max(right, x) : x;
    low = any ? std::min(low, y) : y;
    high = any ? std::max(high, y) : y;
    any = true;
  };
  if (HasChain(scene)) {
    for (const process::CalculatedState& s : scene.chain->calculated.states)
      add(s.reading.d, s.reading.I);
  }
  if (scene.state) add(scene.state->at.d, scene.state->at.I);
  QRectF box(left, low, right - left, high - low);
  if (!HasChain(scene)) {
    const QRectF winter = ViewOfTemperatures(-30, 40, 30);
    if (!any) return winter;
    return QRectF(QPointF(std::min(winter.left(), left), std::min(winter.top(), low)),
                  QPointF(std::max(winter.right(), right), std::max(winter.bottom(), high)));
  }
  // Room around the states for their names, and a few g/kg and kJ/kg at least.
  constexpr double kLeastWidth = 4, kLeastHeight = 10, kMargin = 0.12;
  const QPointF centre = box.center();
  box.setWidth(std::max(kLeastWidth, box.width() * (1 + 2 * kMargin)));
  box.setHeight(std::max(kLeastHeight, box.height() * (1 + 2 * kMargin)));
  box.moveCenter(centre);
  return box;
}

QPointF DiagramLayout::Map(const diagram::Point& p) const {
  return Map(Value(p.d), Value(p.I));
}

DiagramLayout::DiagramLayout(const diagram::Geometry& g, const QRectF& target, qreal dpi)
    : DiagramLayout(g, target, std::nullopt, 0, dpi, std::nullopt, false) {}

DiagramLayout::DiagramLayout(const DiagramScene& scene, const QRectF& whole, qreal dpi)
    : DiagramLayout(scene.geometry ? *scene.geometry : kNoLines, whole,
                    HasChain(scene) ? std::optional(process::BuildTable(
                                          scene.chain->chain, scene.chain->calculated,
                                          scene.separator, scene.zone))
                                    : std::nullopt,
                    scene.tableRows, dpi, scene.view ? scene.view : DefaultView(scene),
                    scene.titleBlock.has_value()) {}

DiagramLayout::DiagramLayout(const diagram::Geometry& g, const QRectF& whole,
                             const std::optional<process::Table>& table, int tableRows, qreal dpi,
                             const std::optional<QRectF>& view, bool titleBlock)
    : target_(whole) {
  unit_ = std::clamp(std::min(whole.width(), whole.height() * 1.4) / 900, 0.05, 1e6);
  least_ = kMinimumFontPoints * std::max(dpi, 1.0) / 72;
  font_ = std::max(10 * unit_, least_);
  const qreal font = fontSize();

  // The title block in the lower right corner, the chain's table beside it along the bottom, at
  // most about a third of the height; the diagram gets the rest.
  QRectF target = whole;
  qreal besideBlock = 0;
  if (titleBlock) {
    const QSizeF size = TitleBlockSize(font, whole.width() - 3 * font);
    titleBlock_ = QRectF(whole.right() - 1.5 * font - size.width(),
                         whole.bottom() - 0.8 * font - size.height(), size.width(), size.height());
    target.setBottom(titleBlock_.top() - 0.4 * font);
    besideBlock = size.width() + 1.5 * font;
  }
  if (table) {
    // Beside the block where the page is wide enough for both, else above it.
    const bool beside = whole.width() - 3 * font - besideBlock >= 0.55 * whole.width();
    // A third of the height; more, up to a half, where its rows would not fit in a readable font:
    // on a page only if that shows them all (the diagram keeps its room, the rest is in the CSV),
    // in the window for as many as it shows.
    const auto fit = [&](qreal share) {
      const QSizeF room(std::max(1.0, whole.width() - 3 * font - (beside ? besideBlock : 0)),
                        whole.height() * share);
      return TableBlock(*table, room, std::max(0.95 * font, least_), least_, tableRows);
    };
    table_.emplace(fit(0.34));
    for (const qreal share : {0.42, 0.5}) {
      if (table_->hiddenRows() == 0) break;
      const TableBlock taller = fit(share);
      if (taller.hiddenRows() == 0 || (tableRows > 0 && share == 0.5)) table_.emplace(taller);
    }
    const qreal bottom = beside || !titleBlock ? whole.bottom() : target.bottom() + 0.8 * font;
    tableArea_ = QRectF(whole.left() + 1.5 * font, bottom - table_->size().height() - 0.8 * font,
                        table_->size().width(), table_->size().height());
    target.setBottom(std::min(target.bottom(), tableArea_.top() - 0.6 * font));
  }

  // The range of y = I - 2.5·d over every point, and d up to the next whole g/kg (or tenth).
  double yLow = 0, yHigh = 1, dHigh = 0;
  bool first = true;
  for (const diagram::Line& line : g.lines)
    for (const diagram::Point& p : line.points) {
      const double y = Y(Value(p.d), Value(p.I));
      yLow = first ? y : std::min(yLow, y);
      yHigh = first ? y : std::max(yHigh, y);
      dHigh = std::max(dHigh, Value(p.d));
      first = false;
    }
  const double dStep = dHigh > 2 ? 1 : 0.1;
  dFrame_ = std::max(dStep, std::ceil(dHigh / dStep - 1e-9) * dStep);
  const double ySpan = std::max(1e-3, yHigh - yLow);
  yLow -= ySpan * 0.015;
  yHigh += ySpan * 0.045;

  title_ = QRectF(target.left(), target.top(), target.width(), 2.6 * font);
  // Room for the I scale and its title on the left, the d and partial-pressure scales below, F
  // labels on the right.
  constexpr qreal kBelow = 5.6;
  const QRectF area =
      target.adjusted(5.5 * font, title_.height() + 0.6 * font, -2.5 * font, -kBelow * font);
  // The legend beside the frame or below it, whichever leaves the larger frame; beside on a tie.
  const QRectF besideRoom = area.adjusted(0, 0, -std::max(area.width() * 0.27, 22 * font), 0);
  const QRectF belowRoom = area.adjusted(0, 0, 0, -std::max(area.height() * 0.24, 12 * font));
  const auto scale = [&](const QRectF& r) {
    return std::max(1e-6, std::min(r.width() / (kSkew * dFrame_), r.height() / (yHigh - yLow)));
  };
  const bool wide = scale(besideRoom) >= scale(belowRoom);
  const QRectF room = wide ? besideRoom : belowRoom;
  const double s = scale(room);
  const QSizeF size(kSkew * dFrame_ * s, (yHigh - yLow) * s);
  plot_ = QRectF(room.left(), room.top(), size.width(), size.height());
  if (wide) {
    plot_.moveTop(room.top() + (room.height() - size.height()) / 2);
    legend_ = QRectF(plot_.right() + 3 * font, area.top(), area.right() - plot_.right() - 3 * font,
                     area.height());
  } else {
    plot_.moveLeft(room.left() + (room.width() - size.width()) / 2);
    legend_ = QRectF(area.left(), plot_.bottom() + (kBelow + 0.2) * font, area.width(),
                     area.bottom() - plot_.bottom() - 0.2 * font);
  }

  // X = left + 2.5·s·d, Y = top + s·(yHigh - (I - 2.5·d)).
  transform_ = QTransform(kSkew * s, kSkew * s, 0, -s, plot_.left(), plot_.top() + s * yHigh);
  whole_ = shown_ = QRectF(0, yLow, dFrame_, yHigh - yLow);
  if (view && view->width() > 0 && view->height() > 0) {
    // The view fills the same frame, centred, at one scale for d and y: isenthalps stay at 45°.
    const double z =
        std::min(plot_.width() / (kSkew * view->width()), plot_.height() / view->height());
    const QPointF centre = view->center();
    shown_ = QRectF(0, 0, plot_.width() / (kSkew * z), plot_.height() / z);
    shown_.moveCenter(centre);
    // Kept on the diagram along each axis where it fits: no empty strip beside it.
    const auto keep = [](qreal low, qreal span, qreal wholeLow, qreal wholeSpan) {
      if (span >= wholeSpan) return wholeLow - (span - wholeSpan) / 2;
      return std::clamp(low, wholeLow, wholeLow + wholeSpan - span);
    };
    shown_.moveLeft(keep(shown_.left(), shown_.width(), whole_.left(), whole_.width()));
    shown_.moveTop(keep(shown_.top(), shown_.height(), whole_.top(), whole_.height()));
    transform_ = QTransform(kSkew * z, kSkew * z, 0, -z, plot_.left() - kSkew * z * shown_.left(),
                            plot_.top() + z * shown_.bottom());
  }
  inverse_ = transform_.inverted();
}

}  // namespace idcalc::render
