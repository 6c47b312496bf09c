// Drawing the state point and the lines an engineer constructs from it.
#include "render/state_marker.h"

#include <QCoreApplication>
#include <QPainterPath>
#include <cmath>

#include "process/texts.h"
#include "render/style.h"
#include "text/units.h"

namespace idcalc::render {
namespace {

struct Marker {
  Q_DECLARE_TR_FUNCTIONS(Marker)
};

QString Symbol(const Phrase& phrase) {
  const std::string_view text = Say(phrase);
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

void Dot(QPainter& p, const QPointF& at, qreal radius, const QColor& fill) {
  p.setPen(style::Pen(Qt::white, radius * 0.35));
  p.setBrush(fill);
  p.drawEllipse(at, radius, radius);
  p.setBrush(Qt::NoBrush);
}

// A tag on a white ground beside `at`, on its right or else its left.
void Tag(LabelPlacer& labels, const QFont& font, const QPointF& at, qreal gap, const QString& text,
         const QRectF& frame) {
  labels.Place(text, font, style::kState.darker(120),
               {{at + QPointF(gap, 0), Qt::AlignLeft | Qt::AlignVCenter},
                {at - QPointF(gap, 0), Qt::AlignRight | Qt::AlignVCenter},
                {at + QPointF(gap, -gap), Qt::AlignLeft | Qt::AlignBottom},
                {at + QPointF(gap, gap), Qt::AlignLeft | Qt::AlignTop}},
               true, frame);
}

}  // namespace

QPointF BorderPointTowards(const QRectF& frame, const QPointF& outside) {
  const QPointF c = frame.center(), v = outside - c;
  // The largest share of v that keeps c + share·v inside the frame.
  qreal share = 1;
  if (v.x() != 0)
    share = std::min(share, (v.x() > 0 ? frame.right() - c.x() : frame.left() - c.x()) / v.x());
  if (v.y() != 0)
    share = std::min(share, (v.y() > 0 ? frame.bottom() - c.y() : frame.top() - c.y()) / v.y());
  return c + share * v;
}

void DrawStateMarker(QPainter& p, const DiagramLayout& layout, const DiagramScene& scene,
                     LabelPlacer& labels) {
  const diagram::StatePoint& s = *scene.state;
  const qreal u = layout.unit(), font = layout.fontSize();
  const QRectF frame = layout.plot();
  const QPointF at = layout.Map(s.at);

  if (!frame.contains(at)) {
    // An arrow just inside the border, pointing at the state beyond it.
    const QPointF edge = BorderPointTowards(frame, at);
    const QPointF towards = at - frame.center();
    const qreal length = std::hypot(towards.x(), towards.y());
    const QPointF dir = length > 0 ? towards / length : QPointF(1, 0);
    const QPointF tip = edge - dir * (0.3 * font), tail = tip - dir * (3.2 * font);
    const QPointF side(-dir.y(), dir.x());
    p.setPen(style::Pen(style::kState, 2.2 * u));
    p.drawLine(tail, tip - dir * (0.6 * font));
    QPolygonF head;
    head << tip << tip - dir * (1.1 * font) + side * (0.5 * font)
         << tip - dir * (1.1 * font) - side * (0.5 * font);
    p.setPen(Qt::NoPen);
    p.setBrush(style::kState);
    p.drawPolygon(head);
    p.setBrush(Qt::NoBrush);
    const QPointF labelAt = tail - dir * (0.4 * font);
    labels.Place(Marker::tr("вне диаграммы"), style::Font(0.9 * font, true),
                 style::kState.darker(120),
                 {{labelAt, (dir.x() > 0 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter},
                  {labelAt, Qt::AlignHCenter | (dir.y() > 0 ? Qt::AlignBottom : Qt::AlignTop)}},
                 true, frame);
    return;
  }

  p.save();
  p.setClipRect(frame);
  const QFont tagFont = style::Font(0.9 * font, true);
  labels.Block(QRectF(at - QPointF(0.5 * font, 0.5 * font), at + QPointF(0.5 * font, 0.5 * font)));
  const qreal dot = 0.32 * font;
  const QPen construction = style::Pen(style::kState, 1.3 * u, Qt::DashLine);
  if (s.dewPointEnd) {
    const QPointF end = layout.Map(*s.dewPointEnd);
    p.setPen(construction);
    p.drawLine(at, end);
    Dot(p, end, dot, style::kState);
    labels.Block(QRectF(end - QPointF(dot, dot), end + QPointF(dot, dot)));
    Tag(labels, tagFont, end, 0.8 * font,
        Symbol(words::kDewPoint) + QStringLiteral(" = ") + Number(s.dewPoint, scene) +
            QLatin1Char(' ') + Symbol(words::kDegrees),
        frame);
  }
  if (s.wetBulbEnd) {
    const QPointF end = layout.Map(*s.wetBulbEnd);
    p.setPen(construction);
    p.drawLine(at, end);
    Dot(p, end, dot, style::kState);
    labels.Block(QRectF(end - QPointF(dot, dot), end + QPointF(dot, dot)));
    Tag(labels, tagFont, end, 0.8 * font,
        Symbol(words::kWetBulb) + QStringLiteral(" = ") + Number(s.wetBulb, scene) +
            QLatin1Char(' ') + Symbol(words::kDegrees),
        frame);
  }
  // A wet-bulb temperature or dew point the model does not mean (the tables' below 0 °C or above
  // the air), or dry air's dew point: no line, a note.
  const Model model = scene.geometry ? scene.geometry->model : Model();
  const auto mark = [&](Fixed4 v) { return QString::fromUtf8(process::NotMeantMark(model, v)); };
  QStringList none;
  if (!s.hasWetBulb) none << Symbol(words::kWetBulb) + QLatin1Char(' ') + mark(s.wetBulb);
  if (!s.hasDewPoint)
    none << Symbol(words::kDewPoint) + QLatin1Char(' ') +
                (s.dryAir ? Symbol(process::kNoDewPointShort) : mark(s.dewPoint));
  if (!none.isEmpty())
    Tag(labels, tagFont, at + QPointF(0, 1.1 * font), 0.9 * font, none.join(QStringLiteral(", ")),
        frame);
  Dot(p, at, 0.5 * font, style::kState);
  p.restore();
}

}  // namespace idcalc::render
