// Painting the diagram: the frame and its region, the line families, the scales and labels; the
// state point and the legend come from their own files.
#include "render/diagram_painter.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/model.h"
#include "core/number_text.h"
#include "render/chain_drawing.h"
#include "render/diagram_layout.h"
#include "render/label_placer.h"
#include "render/legend.h"
#include "render/segment_clip.h"
#include "render/state_marker.h"
#include "render/style.h"
#include "render/title_block.h"
#include "render/zone_drawing.h"

namespace idcalc::render {
namespace {

// The diagram's own words: its title, axes and labels.
struct Painter {
  Q_DECLARE_TR_FUNCTIONS(Painter)
};

}  // namespace

using diagram::Family;
using diagram::Line;
using diagram::Role;

QString ModelPhrase(Model m) {
  QString name = QString::fromUtf8(m.name().data(), static_cast<qsizetype>(m.name().size()));
  name[0] = name[0].toLower();
  return name;
}

QString Number(Fixed4 v, const DiagramScene& scene) {
  char buffer[kMaxFixed4Text];
  return QString::fromUtf8(buffer, static_cast<int>(Fixed4ToText(v, scene.separator, buffer)));
}

namespace {

QPolygonF Polyline(const DiagramLayout& layout, const Line& line) {
  QPolygonF poly;
  poly.reserve(static_cast<int>(line.points.size()));
  for (const diagram::Point& p : line.points) poly << layout.Map(p);
  return poly;
}

const Line* Find(const diagram::Geometry& g, Family family, Role role, bool last) {
  const Line* found = nullptr;
  for (const Line& line : g.lines)
    if (line.family == family && line.role == role) {
      found = &line;
      if (!last) break;
    }
  return found;
}

// The region where the calculator calculates: d = 0, the highest isotherm, the highest isenthalp,
// the saturation curve back down, and the lowest isotherm.
QPolygonF Region(const DiagramLayout& layout, const diagram::Geometry& g) {
  QPolygonF region;
  const Line* low = Find(g, Family::Isotherm, Role::Border, false);
  const Line* top = Find(g, Family::Isotherm, Role::Border, true);
  const Line* saturation = nullptr;
  for (const Line& line : g.lines)
    if (line.family == Family::RelativeHumidity && line.role == Role::Grid &&
        line.value.raw == kSaturatedRaw)
      saturation = &line;
  if (!low || !top || !saturation) return region;
  region << layout.Map(low->points.front()) << layout.Map(top->points.front())
         << layout.Map(top->points.back());
  for (auto p = saturation->points.rbegin(); p != saturation->points.rend(); ++p)
    region << layout.Map(*p);
  region << layout.Map(low->points.back());
  return region;
}

QPen LinePen(const Line& line, qreal u) {
  switch (line.family) {
    case Family::Isotherm:
      if (line.role == Role::Border) return style::Pen(style::kBorder, 1.3 * u);
      return line.major ? style::Pen(style::kIsotherm, 1.1 * u)
                        : style::Pen(style::kIsotherm.lighter(150), 0.5 * u);
    case Family::RelativeHumidity:
      if (line.role == Role::OtherModel)
        return style::Pen(style::kOtherModel, 1.2 * u, Qt::DashLine);
      return line.value.raw == kSaturatedRaw ? style::Pen(style::kSaturation, 2.6 * u)
                                             : style::Pen(style::kHumidity, 1.0 * u);
    case Family::Isenthalp:
      if (line.role == Role::Border) return style::Pen(style::kBorder, 1.3 * u);
      if (line.role == Role::BandBoundary) return style::Pen(style::kBand, 1.0 * u, Qt::DashLine);
      return line.major ? style::Pen(style::kIsenthalp, 0.8 * u)
                        : style::Pen(style::kIsenthalp.lighter(140), 0.4 * u);
    case Family::Moisture:
      return line.major ? style::Pen(style::kMoisture, 0.6 * u)
                        : style::Pen(style::kMoisture.lighter(130), 0.35 * u);
    case Family::Epsilon:
      return style::Pen(style::kEpsilon, 0.8 * u);
  }
  return {};
}

void DrawLines(QPainter& p, const DiagramLayout& layout, const diagram::Geometry& g) {
  const qreal u = layout.unit();
  // Thin lines first, the saturation curve and the borders on top.
  const auto rank = [](const Line& l) {
    if (l.role == Role::Border) return 4;
    if (l.family == Family::RelativeHumidity) return l.value.raw == kSaturatedRaw ? 3 : 2;
    if (l.role == Role::BandBoundary) return 2;
    if (l.family == Family::Moisture || l.family == Family::Isenthalp) return l.major ? 1 : 0;
    return l.family == Family::Isotherm && !l.major ? 0 : 1;
  };
  for (int r = 0; r <= 4; ++r)
    for (const Line& line : g.lines) {
      if (rank(line) != r) continue;
      p.setPen(LinePen(line, u));
      p.drawPolyline(Polyline(layout, line));
    }
}

// A point a share of the way along a polyline, by its vertices.
QPointF AlongPolyline(const QPolygonF& poly, qreal share) {
  const qreal at = std::clamp(share, 0.0, 1.0) * (poly.size() - 1);
  const qsizetype i = std::min<qsizetype>(static_cast<qsizetype>(at), poly.size() - 2);
  return poly[i] + (poly[i + 1] - poly[i]) * (at - i);
}

// The part of a polyline inside the frame, from where it first enters to where it first leaves.
QPolygonF Visible(const QPolygonF& poly, const QRectF& frame) {
  QPolygonF part;
  for (qsizetype i = 1; i < poly.size(); ++i) {
    const QPointF a = poly[i - 1], b = poly[i];
    const auto shares = SharesInside(a, b, frame);
    if (!shares) {
      if (!part.isEmpty()) break;
      continue;
    }
    const auto [t0, t1] = *shares;
    const QPointF v = b - a;
    if (part.isEmpty()) part << a + v * t0;
    part << a + v * t1;
    if (t1 < 1) break;
  }
  return part;
}

// Where the ray from `from` through `to` leaves the frame.
QPointF FrameExit(const QRectF& frame, const QPointF& from, const QPointF& to) {
  const QPointF v = to - from;
  qreal share = 1e9;
  if (v.x() > 0) share = std::min(share, (frame.right() - from.x()) / v.x());
  if (v.x() < 0) share = std::min(share, (frame.left() - from.x()) / v.x());
  if (v.y() > 0) share = std::min(share, (frame.bottom() - from.y()) / v.y());
  if (v.y() < 0) share = std::min(share, (frame.top() - from.y()) / v.y());
  return from + v * share;
}

// The label step of a scale: the first of `steps` whose labels stand `room` apart at least.
double ScaleStep(double pxPerUnit, qreal room, std::initializer_list<double> steps) {
  for (const double s : steps)
    if (s * pxPerUnit >= room) return s;
  return *(steps.end() - 1);
}

// The protractor: a short stroke of each ray at the frame, and the pole.
void DrawProtractor(QPainter& p, const DiagramLayout& layout, const diagram::Geometry& g) {
  const qreal u = layout.unit(), font = layout.fontSize();
  const QPointF pole = layout.Map(0, 0);
  if (g.rays.empty() || !layout.plot().contains(pole)) return;
  p.setPen(style::Pen(style::kEpsilon, 1.0 * u));
  for (const Line& ray : g.rays) {
    const QPointF exit = FrameExit(layout.plot(), pole, layout.Map(ray.points.back()));
    const QPointF v = exit - pole;
    const qreal length = std::hypot(v.x(), v.y());
    if (length < 4 * font) continue;
    p.drawLine(exit - v / length * (1.6 * font), exit);
  }
  p.setPen(style::Pen(style::kEpsilon, 1.2 * u));
  p.setBrush(Qt::white);
  p.drawEllipse(pole, 0.3 * font, 0.3 * font);
  p.setBrush(Qt::NoBrush);
}

// The frame, the ticks of the d scale below it and of the partial-pressure scale under that;
// their numbers go to the labels.
void DrawScales(QPainter& p, const DiagramLayout& layout, const DiagramScene& scene,
                LabelPlacer& labels) {
  const diagram::Geometry& g = *scene.geometry;
  const qreal u = layout.unit(), font = layout.fontSize();
  const QRectF frame = layout.plot();
  p.setPen(style::Pen(style::kBorder, 1.2 * u));
  p.setBrush(Qt::NoBrush);
  p.drawRect(frame);
  const QFont numbers = style::Font(0.95 * font);

  // d along the bottom: a tick every g/kg line (or finer), numbers as far apart as they fit.
  const double pxPerD = layout.Map(1, 0).x() - layout.Map(0, 0).x();
  const double tick = ScaleStep(pxPerD, 0.5 * font, {0.1, 0.2, 0.5, 1.0, 2.0, 5.0, 10.0});
  const double step = ScaleStep(pxPerD, 2.6 * font, {0.2, 0.5, 1.0, 2.0, 4.0, 5.0, 10.0, 20.0});
  const auto xAt = [&](double d) { return layout.Map(d, 0).x(); };
  // The d range shown: the whole diagram's, or a zoomed view's.
  const double dLeft = std::max(0.0, layout.shown().left());
  const double dRight = std::min(layout.dFrame(), layout.shown().right());
  p.setPen(style::Pen(style::kBorder, 0.8 * u));
  for (int i = int(std::ceil(dLeft / tick - 1e-9)); i * tick <= dRight + 1e-9; ++i) {
    const double d = i * tick;
    const bool numbered = std::abs(d / step - std::round(d / step)) < 1e-6;
    const qreal x = xAt(d);
    p.drawLine(QPointF(x, frame.bottom()),
               QPointF(x, frame.bottom() + (numbered ? 0.5 : 0.25) * font));
    if (numbered)
      labels.Place(Number(Fixed4{std::llround(d * 10000)}, scene), numbers, style::kText,
                   {{QPointF(x, frame.bottom() + 0.55 * font), Qt::AlignHCenter | Qt::AlignTop}});
  }

  // The partial pressure against d: its line, ticks down from it, numbers below.
  const diagram::VapourPressureScale& vp = g.vapourPressure;
  if (vp.ticks.size() >= 2) {
    const qreal y = frame.bottom() + 2.2 * font;
    const double first = std::max(dLeft, Value(vp.ticks.front().d));
    const double last = std::min(dRight, Value(vp.ticks.back().d));
    p.setPen(style::Pen(style::kPressure, 0.9 * u));
    if (first < last) p.drawLine(QPointF(xAt(first), y), QPointF(xAt(last), y));
    const Fixed4 unit{vp.kiloPascal ? 10000000 : 10000};
    for (const diagram::PressureTick& t : vp.ticks) {
      const double d = Value(t.d);
      if (d < dLeft - 1e-9 || d > dRight + 1e-9) continue;
      p.drawLine(QPointF(xAt(d), y), QPointF(xAt(d), y + (t.major ? 0.45 : 0.25) * font));
      if (!t.major) continue;
      // p in the scale's unit: Pa, or kPa to three decimals at most.
      const Fixed4 shown{t.p.raw * 10000 / unit.raw};
      labels.Place(Number(shown, scene), numbers, style::kPressure,
                   {{QPointF(xAt(d), y + 0.5 * font), Qt::AlignHCenter | Qt::AlignTop}});
    }
    labels.Place(vp.kiloPascal ? Painter::tr("pп, кПа") : Painter::tr("pп, Па"), numbers,
                 style::kPressure,
                 {{QPointF(frame.left() - 0.8 * font, y), Qt::AlignRight | Qt::AlignVCenter}});
  }
  labels.Place(Painter::tr("Влагосодержание d, г/кГ"), numbers, style::kText,
               {{QPointF(frame.center().x(), frame.bottom() + 4.0 * font),
                 Qt::AlignHCenter | Qt::AlignTop}});
  labels.Place(Painter::tr("Энтальпия I, кДж/кГ"), numbers, style::kText,
               {{QPointF(frame.left() - 4.2 * font, frame.center().y()), Qt::AlignCenter, -90}});
}

// Every line's label, in the order they give way: the isotherms and the I scale first, then the
// relative humidity curves, the isenthalps inside and the protractor's values. Each tries its
// usual place first, then places along its line.
void PlaceLineLabels(const DiagramLayout& layout, const DiagramScene& scene, LabelPlacer& labels) {
  const diagram::Geometry& g = *scene.geometry;
  const qreal font = layout.fontSize();
  const QRectF frame = layout.plot().adjusted(1, 1, -1, -1);
  const QFont small = style::Font(0.9 * font), numbers = style::Font(0.95 * font);

  for (const Line& line : g.lines) {
    if (line.family != Family::Isotherm || !line.major) continue;
    // Labelled where the air is unsaturated: from d = 0 to the saturation curve, not on along
    // the isotherm into the fog.
    const QPolygonF whole = Polyline(layout, line);
    const QPolygonF poly = Visible(whole.first(std::min<qsizetype>(2, whole.size())), frame);
    if (poly.size() < 2) continue;
    const QPointF lift(0, -0.12 * font);
    std::vector<LabelPlace> places{
        {poly.front() + QPointF(0.45 * font, 0) + lift, Qt::AlignLeft | Qt::AlignBottom}};
    for (const qreal share : {0.25, 0.5, 0.75})
      places.push_back({AlongPolyline(poly, share) + lift, Qt::AlignHCenter | Qt::AlignBottom});
    // Over the unsaturated part itself: no wider than it, so never out over the fog.
    QRectF over = frame;
    over.setRight(std::min(frame.right(), std::max(poly.front().x(), poly.back().x())));
    labels.Place(Number(line.value, scene) + QLatin1Char(' ') + Painter::tr("°С"), small,
                 style::kIsotherm.darker(120), places, true, over);
  }
  // The I scale: isenthalps that start on the frame's left edge (d = 0 on the whole diagram),
  // numbered outside it; the others along their 45° slope below.
  std::vector<const Line*> inside;
  for (const Line& line : g.lines) {
    if (line.family != Family::Isenthalp || !line.major) continue;
    const QPolygonF poly = Visible(Polyline(layout, line), frame);
    if (poly.size() < 2) continue;
    if (std::abs(poly.front().x() - frame.left()) > 1.5) {
      inside.push_back(&line);
      continue;
    }
    labels.Place(Number(line.value, scene), numbers, style::kText,
                 {{poly.front() - QPointF(0.7 * font, 0), Qt::AlignRight | Qt::AlignVCenter}});
  }
  for (const Line& line : g.lines) {
    if (line.family != Family::RelativeHumidity) continue;
    const QPolygonF poly = Visible(Polyline(layout, line), frame);
    if (poly.size() < 2) continue;
    std::vector<LabelPlace> places{
        {poly.back() + QPointF(0.25 * font, -0.2 * font), Qt::AlignLeft | Qt::AlignBottom},
        {poly.back() + QPointF(0.25 * font, 0.1 * font), Qt::AlignLeft | Qt::AlignTop},
        {poly.back() + QPointF(0.4 * font, 0), Qt::AlignLeft | Qt::AlignVCenter},
        {poly.back() + QPointF(-0.2 * font, 1.0 * font), Qt::AlignRight | Qt::AlignTop}};
    // On the curve, or for the saturation curve (which no label cuts) just beyond it.
    for (const qreal share : {0.9, 0.8, 0.7, 0.6}) {
      places.push_back({AlongPolyline(poly, share), Qt::AlignCenter});
      places.push_back({AlongPolyline(poly, share) + QPointF(0.5 * font, 0.6 * font),
                        Qt::AlignLeft | Qt::AlignTop});
    }
    labels.Place(Number(line.value, scene) + QStringLiteral(" %"), small, style::kSaturation,
                 places, true, frame);
  }
  // Isenthalps that start on the highest isotherm: beyond their start, along their 45° slope,
  // else on the line inside.
  for (const Line* isenthalp : inside) {
    const Line& line = *isenthalp;
    const QPolygonF poly = Visible(Polyline(layout, line), frame);
    std::vector<LabelPlace> places{
        {poly.front() - QPointF(0.55 * font, 0.55 * font), Qt::AlignRight | Qt::AlignVCenter, 45}};
    for (const qreal share : {0.2, 0.5, 0.8})
      places.push_back({AlongPolyline(poly, share), Qt::AlignCenter, 45});
    labels.Place(Number(line.value, scene), numbers, style::kIsenthalp.darker(140), places, true,
                 frame);
  }
  // The protractor's values beyond the ends of its strokes.
  const QPointF pole = layout.Map(0, 0);
  if (layout.plot().contains(pole))
    for (const Line& ray : g.rays) {
      const QPointF exit = FrameExit(layout.plot(), pole, layout.Map(ray.points.back()));
      const QPointF v = exit - pole;
      const qreal length = std::hypot(v.x(), v.y());
      if (length < 4 * font) continue;
      const QPointF dir = v / length, side(-dir.y(), dir.x());
      const QPointF inner = exit - dir * (2.4 * font);
      labels.Place(Number(ray.value, scene), small, style::kEpsilon.darker(120),
                   {{inner, Qt::AlignCenter},
                    {exit - dir * (0.9 * font) + side * (0.9 * font), Qt::AlignCenter},
                    {exit - dir * (0.9 * font) - side * (0.9 * font), Qt::AlignCenter}},
                   true, frame);
    }
  labels.Place(Painter::tr("ε, кДж/кГ"), small, style::kEpsilon.darker(120),
               {{pole + QPointF(0.5 * font, 0.3 * font), Qt::AlignLeft | Qt::AlignTop},
                {pole + QPointF(0.5 * font, -0.3 * font), Qt::AlignLeft | Qt::AlignBottom}},
               true, frame);
  // The physical model keeps F at 100 % beyond the curve: the region is the fog.
  labels.Place(
      scene.geometry->model->fogBeyondSaturation ? Painter::tr("Туман") : Painter::tr("F > 100 %"),
      style::Font(0.95 * font, true), style::kHumidity.darker(130),
      {{layout.plot().bottomRight() - QPointF(0.8 * font, 0.6 * font),
        Qt::AlignRight | Qt::AlignBottom}},
      false, frame);
}

// The curves no label cuts: the saturation curve and the diagram's edges.
void AvoidCurves(const DiagramLayout& layout, const diagram::Geometry& g, LabelPlacer& labels) {
  for (const Line& line : g.lines)
    if (line.role == Role::Border ||
        (line.family == Family::RelativeHumidity && line.value.raw == 1000000))
      labels.Avoid(Polyline(layout, line));
}

}  // namespace

void PaintDiagram(QPainter& p, const QRectF& target, const DiagramScene& scene) {
  PaintDiagram(p, target, scene, nullptr);
}

void PaintDiagram(QPainter& p, const QRectF& target, const DiagramScene& scene,
                  std::vector<PlacedLabel>* placed) {
  PaintDiagram(p, DiagramLayout(scene, target, p.device() ? p.device()->logicalDpiY() : 96), scene,
               placed);
}

void PaintDiagram(QPainter& p, const DiagramLayout& layout, const DiagramScene& scene,
                  std::vector<PlacedLabel>* placed) {
  const QRectF target = layout.target();
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.fillRect(target, Qt::white);
  static const diagram::Geometry kEmpty{};
  const diagram::Geometry& g = scene.geometry ? *scene.geometry : kEmpty;
  const qreal font = layout.fontSize();

  p.setPen(style::kText);
  // The title in one line where it fits, else smaller, down to the least font, and wrapped.
  const QString title = Painter::tr("I-d диаграмма влажного воздуха, P = %1 Па, %2")
                            .arg(Number(g.pressure, scene), ModelPhrase(g.model));
  qreal titleFont = 1.35 * font;
  const qreal wide =
      QFontMetricsF(style::Font(titleFont, true), p.device()).horizontalAdvance(title);
  if (wide > layout.title().width())
    titleFont = std::max(layout.leastFont(), titleFont * layout.title().width() / wide);
  p.setFont(style::Font(titleFont, true));
  p.drawText(layout.title(), Qt::AlignCenter | Qt::TextWordWrap, title);
  if (!g.limits.valid || g.lines.empty()) {
    p.setFont(style::Font(font));
    p.drawText(target.adjusted(font, 3 * font, -font, -font), Qt::AlignCenter | Qt::TextWordWrap,
               Painter::tr("При этом давлении диаграмма не строится: коэффициент давления k = %1 "
                           "лежит вне промежутка от 0 до 10.")
                   .arg(Number(g.pressureFactor, scene)));
    p.restore();
    return;
  }

  p.save();
  p.setClipRect(layout.plot());
  p.fillRect(layout.plot(), style::kOutside);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawPolygon(Region(layout, g));
  p.setBrush(Qt::NoBrush);
  DrawLines(p, layout, g);
  DrawProtractor(p, layout, g);
  if (scene.zone) DrawZone(p, layout, scene);
  p.restore();

  // Labels in the order they give way: the state's tags, the chain's names, the scales, the lines.
  LabelPlacer labels(target);
  AvoidCurves(layout, g, labels);
  DrawScales(p, layout, scene, labels);
  if (scene.state) DrawStateMarker(p, layout, scene, labels);
  if (HasChain(scene)) DrawChain(p, layout, scene, labels);
  PlaceLineLabels(layout, scene, labels);
  labels.Paint(p);
  if (placed) *placed = labels.labels();
  DrawLegend(p, layout, scene);
  if (layout.table()) layout.table()->Paint(p, layout.tableArea().topLeft());
  if (scene.titleBlock)
    DrawTitleBlock(p, layout.titleBlock(), *scene.titleBlock, font, layout.unit());
  p.restore();
}

}  // namespace idcalc::render
