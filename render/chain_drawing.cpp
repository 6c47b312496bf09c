// Drawing the chain's states, processes and labels, each label placed where it hides the least.
#include "render/chain_drawing.h"

#include <QFontMetricsF>
#include <QPolygonF>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <vector>

#include "process/texts.h"
#include "render/style.h"

namespace idcalc::render {
namespace {

using process::Kind;

QPointF MapReading(const DiagramLayout& layout, const idcalc::Reading& r) {
  return layout.Map(Value(r.d), Value(r.I));
}

QRectF Around(const QPointF& at, qreal radius) {
  return QRectF(at.x() - radius, at.y() - radius, 2 * radius, 2 * radius);
}

qreal Length(const QPointF& v) {
  return std::hypot(v.x(), v.y());
}

// A line from `from` to the edge of the dot at `to`, with a filled head there.
void Arrow(QPainter& p, const QPointF& from, const QPointF& to, qreal dotRadius, qreal font,
           const QPen& pen) {
  const QPointF v = to - from;
  const qreal length = Length(v);
  if (length < 1e-6) return;
  const QPointF dir = v / length, side(-dir.y(), dir.x());
  const QPointF tip = to - dir * (dotRadius + 0.12 * font);
  const qreal head = std::min(1.0 * font, 0.6 * Length(tip - from));
  p.setPen(pen);
  p.drawLine(from, tip - dir * (0.7 * head));
  if (head <= 0) return;
  QPolygonF triangle;
  triangle << tip << tip - dir * head + side * (0.4 * head)
           << tip - dir * head - side * (0.4 * head);
  p.setPen(Qt::NoPen);
  p.setBrush(pen.color());
  p.drawPolygon(triangle);
  p.setBrush(Qt::NoBrush);
}

// The dots' radius, of the font size.
constexpr qreal kDot = 0.42;

// A label beside a point: the first free of eight places around it, at one to three gaps; where
// none is free, further out, tied to the point by a thin leader line drawn now. Returns whether it
// found a place.
bool Beside(QPainter& p, LabelPlacer& labels, const QFont& font, const QColor& colour,
            const QPointF& at, qreal gap, const QString& text, const QRectF& frame,
            const QPen& leader) {
  static constexpr int kPlaces[][2] = {{1, -1}, {-1, -1}, {1, 1},  {-1, 1},
                                       {1, 0},  {-1, 0},  {0, -1}, {0, 1}};
  const auto places = [&](qreal ring) {
    std::vector<LabelPlace> list;
    for (const auto& place : kPlaces) {
      Qt::Alignment align = place[0] > 0   ? Qt::AlignLeft
                            : place[0] < 0 ? Qt::AlignRight
                                           : Qt::AlignHCenter;
      align |= place[1] > 0 ? Qt::AlignTop : place[1] < 0 ? Qt::AlignBottom : Qt::AlignVCenter;
      list.push_back({at + QPointF(place[0], place[1] * 0.6) * gap * ring, align});
    }
    return list;
  };
  std::vector<LabelPlace> near;
  for (const qreal ring : {1.0, 2.0, 3.0})
    for (const LabelPlace& place : places(ring)) near.push_back(place);
  if (labels.Place(text, font, colour, near, true, frame)) return true;
  for (const qreal ring : {4.5, 6.0, 8.0, 11.0}) {
    if (!labels.Place(text, font, colour, places(ring), true, frame)) continue;
    // The leader from the point's marker to the nearest point of the label's box.
    const QRectF box = labels.labels().back().shape.boundingRect();
    const QPointF end(std::clamp(at.x(), box.left(), box.right()),
                      std::clamp(at.y(), box.top(), box.bottom()));
    const QPointF v = end - at;
    const qreal length = Length(v);
    if (length > gap) {
      p.setPen(leader);
      p.drawLine(at + v / length * gap, end);
    }
    return true;
  }
  return false;
}

// A label along a segment, on either side of it, where it is free and the segment long enough.
void Along(LabelPlacer& labels, const QFont& font, const QColor& colour, const QPointF& a,
           const QPointF& b, qreal gap, const QString& text, const QRectF& frame) {
  const QFontMetricsF metrics(font);
  QPointF v = b - a;
  if (v.x() < 0) v = -v;  // text reads left to right
  const qreal length = Length(v);
  if (length < metrics.horizontalAdvance(text) + 5 * gap) return;
  const QPointF dir = v / length, normal(dir.y(), -dir.x());  // normal points up the page
  const qreal degrees = std::atan2(dir.y(), dir.x()) * 180 / M_PI;
  const QPointF mid = (a + b) / 2;
  labels.Place(text, font, colour,
               {{mid + normal * gap, Qt::AlignHCenter | Qt::AlignBottom, degrees},
                {mid - normal * gap, Qt::AlignHCenter | Qt::AlignTop, degrees}},
               true, frame);
}

}  // namespace

QPointF StatePosition(const DiagramLayout& layout, const DiagramScene& scene, std::size_t i) {
  return MapReading(layout, scene.chain->calculated.states.at(i).reading);
}

std::vector<StateMarker> StateMarkers(const DiagramLayout& layout, const DiagramScene& scene) {
  std::vector<StateMarker> markers;
  if (!HasChain(scene)) return markers;
  const process::Document& doc = *scene.chain;
  const std::size_t n = std::min(doc.chain.states.size(), doc.calculated.states.size());
  const qreal dot = kDot * layout.fontSize();
  for (std::size_t i = 0; i < n; ++i) {
    StateMarker marker{StatePosition(layout, scene, i), dot, false};
    // Hidden under a marker before it: a ring just outside the widest such marker, and outside
    // any ring that is then in turn hidden.
    for (bool grew = true; grew;) {
      grew = false;
      for (const StateMarker& before : markers)
        if (Length(marker.at - before.at) + marker.radius < before.radius + 0.6 * dot &&
            marker.radius < before.radius + 0.55 * dot) {
          marker.radius = before.radius + 0.55 * dot;
          marker.ring = true;
          grew = true;
        }
    }
    markers.push_back(marker);
  }
  return markers;
}

QStringList StatesOutside(const DiagramLayout& layout, const DiagramScene& scene) {
  QStringList names;
  if (!HasChain(scene)) return names;
  const process::Document& doc = *scene.chain;
  for (std::size_t i = 0; i < doc.chain.states.size() && i < doc.calculated.states.size(); ++i)
    if (!layout.plot().contains(StatePosition(layout, scene, i)))
      names << QString::fromStdString(doc.chain.states[i].name);
  return names;
}

void DrawChain(QPainter& p, const DiagramLayout& layout, const DiagramScene& scene,
               LabelPlacer& labels) {
  const process::Document& doc = *scene.chain;
  const std::size_t n = std::min(doc.chain.states.size(), doc.calculated.states.size());
  const qreal u = layout.unit(), font = layout.fontSize();
  const qreal dot = kDot * font;
  const std::vector<StateMarker> markers = StateMarkers(layout, scene);
  std::vector<QPointF> at(n);
  for (std::size_t i = 0; i < n; ++i) at[i] = markers[i].at;

  p.save();
  p.setClipRect(layout.plot());
  const QPen process = style::Pen(style::kChain, 2.0 * u);
  const QPen mixing = style::Pen(style::kChain, 1.5 * u);
  const QPen toAdp = style::Pen(style::kChain, 1.4 * u, Qt::DashLine);
  const QPen exhaustPen = style::Pen(style::kChain, 1.6 * u, Qt::DashLine);
  std::vector<QPointF> adps;
  // Heat recovery's exhaust outlets: where each is drawn, and the name it is labelled with.
  std::vector<std::pair<QPointF, QString>> outlets;
  for (std::size_t i = 0; i < n; ++i) {
    const process::Process* made = doc.chain.states[i].process();
    if (made == nullptr) continue;
    if (const auto* m = std::get_if<process::Mixing>(&made->parameters)) {
      p.setPen(mixing);
      p.drawLine(at[made->from], at[m->with]);
      continue;
    }
    const auto& figures = doc.calculated.states[i].process;
    if (figures && figures->adp) {
      const QPointF adp = MapReading(layout, *figures->adp);
      p.setPen(toAdp);
      p.drawLine(at[i], adp);
      adps.push_back(adp);
    }
    if (figures && figures->exhaust) {
      const auto* r = std::get_if<process::Recovery>(&made->parameters);
      const QPointF outlet = MapReading(layout, figures->exhaust->reading);
      if (r) Arrow(p, at[r->exhaust], outlet, 0.9 * dot, font, exhaustPen);
      outlets.emplace_back(
          outlet, QString::fromStdString(process::ExhaustOutletName(doc.chain.states[i].name)));
    }
    Arrow(p, at[made->from], at[i], markers[i].radius, font, process);
  }
  for (const QPointF& adp : adps) {
    p.setPen(style::Pen(style::kChain, 1.8 * u));
    p.setBrush(Qt::white);
    p.drawEllipse(adp, 0.9 * dot, 0.9 * dot);
  }
  for (const auto& outlet : outlets) {
    p.setPen(style::Pen(style::kChain, 1.8 * u));
    p.setBrush(Qt::white);
    p.drawEllipse(outlet.first, 0.9 * dot, 0.9 * dot);
  }
  for (const StateMarker& m : markers) {
    if (m.ring) continue;
    p.setPen(style::Pen(Qt::white, 0.35 * dot));
    p.setBrush(style::kChain);
    p.drawEllipse(m.at, m.radius, m.radius);
  }
  p.setBrush(Qt::NoBrush);
  // Rings on white haloes, so that each stands apart from the dot and rings inside it.
  for (const StateMarker& m : markers) {
    if (!m.ring) continue;
    p.setPen(style::Pen(Qt::white, 0.5 * dot));
    p.drawEllipse(m.at, m.radius, m.radius);
    p.setPen(style::Pen(style::kChain, 0.28 * dot));
    p.drawEllipse(m.at, m.radius, m.radius);
  }

  // Labels avoid every point and every process line.
  const QRectF frame = layout.plot();
  for (const StateMarker& m : markers) labels.Block(Around(m.at, m.radius));
  for (const QPointF& a : adps) labels.Block(Around(a, dot));
  for (const auto& outlet : outlets) labels.Block(Around(outlet.first, dot));
  for (std::size_t i = 0; i < n; ++i)
    if (const process::Process* made = doc.chain.states[i].process()) {
      const auto* m = std::get_if<process::Mixing>(&made->parameters);
      labels.Avoid(QPolygonF({at[made->from], m ? at[m->with] : at[i]}));
    }
  const QColor colour = style::kChain.darker(115);
  const QFont nameFont = style::Font(1.05 * font, true);
  const QPen leader = style::Pen(colour, 0.9 * u);
  for (std::size_t i = 0; i < n; ++i) {
    QString text = QString::fromStdString(doc.chain.states[i].name);
    if (doc.calculated.states[i].beyondSaturation)
      text += QStringLiteral(" (") +
              QString::fromUtf8(Say(process::kFog).data(), qsizetype(Say(process::kFog).size())) +
              QStringLiteral(")");
    Beside(p, labels, nameFont, colour, at[i], std::max(dot, markers[i].radius), text, frame,
           leader);
  }
  for (const QPointF& adp : adps)
    Beside(p, labels, style::Font(0.88 * font, true), colour, adp, dot, QStringLiteral("ADP"),
           frame, leader);
  for (const auto& outlet : outlets)
    Beside(p, labels, style::Font(0.88 * font, true), colour, outlet.first, dot, outlet.second,
           frame, leader);
  // Process names where the line has room for them.
  const QFont processFont = style::Font(0.86 * font);
  for (std::size_t i = 0; i < n; ++i) {
    const process::Process* made = doc.chain.states[i].process();
    const auto& figures = doc.calculated.states[i].process;
    if (made == nullptr || !figures) continue;
    const auto* m = std::get_if<process::Mixing>(&made->parameters);
    const QString name = QString::fromUtf8(figures->name.data(), qsizetype(figures->name.size()));
    Along(labels, processFont, colour, at[made->from], m ? at[m->with] : at[i], 0.35 * font, name,
          frame);
  }
  p.restore();
}

}  // namespace idcalc::render
