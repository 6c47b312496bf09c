// Writing the legend: a sample of each line with its meaning, then the state point's figures.
#include "render/legend.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <algorithm>
#include <optional>
#include <vector>

#include "core/model.h"
#include "process/texts.h"
#include "render/chain_drawing.h"
#include "render/style.h"
#include "render/zone_drawing.h"
#include "text/units.h"

namespace idcalc::render {
namespace {

struct Legend {
  Q_DECLARE_TR_FUNCTIONS(Legend)
};

QString Said(const Phrase& phrase) {
  const std::string_view text = Say(phrase);
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// One entry: a sample of a line (or none), its text, wrapped to the column, and the gap above it
// in shares of the font size.
struct Item {
  std::optional<QPen> sample;
  QString text;
  bool bold = false;
  qreal gap = 0;
  std::optional<QColor> fill;  // a shaded region's sample, in the sample's place, edged by it
};

// The entries in order, as the scene gives them.
class Column {
 public:
  void Entry(const QPen* sample, const QString& text, bool bold = false) {
    entries_.push_back(
        {sample ? std::optional(*sample) : std::nullopt, text, bold, gap_, std::nullopt});
    gap_ = 0;
  }
  // A shaded region's sample: a swatch of `fill` edged by `edge`.
  void Swatch(const QColor& fill, const QPen& edge, const QString& text, bool bold = false) {
    Entry(&edge, text, bold);
    entries_.back().fill = fill;
  }
  void Gap(qreal share) { gap_ += share; }
  std::vector<Item> Take() { return std::move(entries_); }

 private:
  std::vector<Item> entries_;
  qreal gap_ = 0;
};

constexpr qreal kTextShare = 0.92;  // the entries' font, of the legend's font size
constexpr qreal kIndent = 3.2;      // the text's indent after a sample, in font sizes
constexpr qreal kSpacing = 0.45;    // between entries, in font sizes
// The smallest legend font, of the layout's least font, before the legend scrolls or loses
// entries: its text about 7 pt.
constexpr qreal kSmallest = 0.9;

QFont EntryFont(const Item& e, qreal font) {
  return style::Font(kTextShare * font, e.bold);
}

QRectF TextBox(const Item& e, qreal left, qreal width, qreal font) {
  const qreal indent = e.sample ? kIndent * font : 0;
  return QRectF(left + indent, 0, std::max<qreal>(1, width - indent), 1e9);
}

// The height of one entry's text at `font` in a column `width` wide, on `device`.
qreal TextHeight(const Item& e, qreal width, qreal font, QPaintDevice* device) {
  const QFontMetricsF metrics(EntryFont(e, font), device);
  return metrics
      .boundingRect(TextBox(e, 0, width, font), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                    e.text)
      .height();
}

// Where each entry's top is, and the height of all, at `font`.
std::vector<qreal> Tops(const std::vector<Item>& entries, qreal width, qreal font,
                        QPaintDevice* device, qreal* height) {
  std::vector<qreal> tops;
  qreal y = 0;
  for (const Item& e : entries) {
    y += e.gap * font;
    tops.push_back(y);
    y += TextHeight(e, width, font, device) + kSpacing * font;
  }
  *height = entries.empty() ? 0 : y - kSpacing * font;
  return tops;
}

void PaintEntry(QPainter& p, const Item& e, const QPointF& at, qreal width, qreal font) {
  if (e.sample && e.fill) {
    p.setPen(*e.sample);
    p.setBrush(*e.fill);
    p.drawRect(QRectF(at.x(), at.y() + 0.15 * font, 2.5 * font, 0.95 * font));
    p.setBrush(Qt::NoBrush);
  } else if (e.sample) {
    p.setPen(*e.sample);
    const qreal mid = at.y() + 0.62 * font;
    p.drawLine(QPointF(at.x(), mid), QPointF(at.x() + 2.5 * font, mid));
  }
  p.setFont(EntryFont(e, font));
  p.setPen(style::kText);
  p.drawText(TextBox(e, at.x(), width, font).translated(0, at.y()),
             Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, e.text);
}

bool HasRole(const diagram::Geometry& g, diagram::Role role) {
  for (const diagram::Line& line : g.lines)
    if (line.role == role) return true;
  return false;
}

bool HasKind(const process::Chain& chain, process::Kind kind) {
  for (const process::ChainState& s : chain.states)
    if (const process::Process* p = s.process(); p && process::KindOf(p->parameters) == kind)
      return true;
  return false;
}

// The chain's entries: how its states and processes are drawn, and what the drawing leaves out.
void ChainEntries(Column& c, const DiagramLayout& layout, const DiagramScene& scene) {
  const qreal u = layout.unit();
  const process::Chain& chain = scene.chain->chain;
  c.Gap(0.6);
  const QPen arrow = style::Pen(style::kChain, 2.0 * u);
  c.Entry(&arrow,
          Legend::tr("Цепочка процессов: состояния — точки с именами, процессы — стрелки от "
                     "начального состояния к конечному"),
          true);
  if (HasKind(chain, process::Kind::Mixing)) {
    const QPen mixing = style::Pen(style::kChain, 1.5 * u);
    c.Entry(&mixing,
            Legend::tr("Смешение: прямая между смешиваемыми состояниями, смесь лежит на ней"));
  }
  if (HasKind(chain, process::Kind::Coil)) {
    const QPen adp = style::Pen(style::kChain, 1.4 * u, Qt::DashLine);
    c.Entry(&adp, Legend::tr("Охлаждение с осушением: луч от начала через выход к точке ADP "
                             "(кольцо) на линии насыщения"));
  }
  if (HasKind(chain, process::Kind::Recovery)) {
    const QPen exhaust = style::Pen(style::kChain, 1.6 * u, Qt::DashLine);
    c.Entry(&exhaust, Legend::tr("Рекуперация: приток — стрелка к его выходу, вытяжка — "
                                 "штриховая стрелка к ее выходу (кольцо) по балансу тепла"));
  }
  if (const QStringList outside = StatesOutside(layout, scene); !outside.isEmpty())
    c.Entry(
        nullptr,
        Legend::tr("Вне диаграммы, только в таблице: %1").arg(outside.join(QStringLiteral(", "))));
}

// The comfort zone shown: its name and source, then each region's ranges with its shade.
void ZoneEntries(Column& c, const DiagramLayout& layout, const DiagramScene& scene) {
  const process::ComfortZone& zone = *scene.zone;
  c.Gap(0.6);
  QString title = Legend::tr("Зона комфорта: %1").arg(QString::fromStdString(zone.name));
  if (!zone.source.empty())
    title += QStringLiteral(" (") + QString::fromStdString(zone.source) + QStringLiteral(")");
  c.Entry(nullptr, title, true);
  const QPen edge = style::Pen(style::kZone, 1.0 * layout.unit());
  for (std::size_t i = 0; i < zone.regions.size(); ++i) {
    const process::ZoneRegion& r = zone.regions[i];
    const QString humidity =
        r.FMin.raw == 0 ? Legend::tr("до %1").arg(Number(r.FMax, scene))
                        : Number(r.FMin, scene) + QStringLiteral("…") + Number(r.FMax, scene);
    c.Swatch(ZoneShade(zone, i), edge,
             Legend::tr("%1: t %2…%3 °С, F %4 %")
                 .arg(QString::fromStdString(r.name), Number(r.tMin, scene), Number(r.tMax, scene),
                      humidity));
  }
}

// Why the calculation's point is missing: the chain holds the diagram at another pressure.
void HiddenStateEntry(Column& c, const DiagramScene& scene) {
  const auto pressure = [&](Fixed4 bar) {
    return QString::fromStdString(process::PressureText(bar, scene.separator));
  };
  c.Gap(0.6);
  c.Entry(nullptr,
          Legend::tr("Точка расчета (%1) не показана: пока открыта цепочка, диаграмма строится "
                     "при ее давлении, %2")
              .arg(pressure(*scene.hiddenStateBarInput), pressure(scene.geometry->barInput)),
          true);
}

std::vector<Item> Entries(const DiagramLayout& layout, const DiagramScene& scene) {
  const qreal u = layout.unit();
  Column c;
  const QPen isotherm = style::Pen(style::kIsotherm, 1.1 * u);
  const QPen moisture = style::Pen(style::kMoisture, 0.8 * u);
  const QPen humidity = style::Pen(style::kHumidity, 1.0 * u);
  const QPen saturation = style::Pen(style::kSaturation, 2.6 * u);
  const QPen isenthalp = style::Pen(style::kIsenthalp, 0.8 * u);
  const QPen band = style::Pen(style::kBand, 1.0 * u, Qt::DashLine);
  const QPen border = style::Pen(style::kBorder, 1.3 * u);
  const QPen epsilon = style::Pen(style::kEpsilon, 1.0 * u);
  const QPen pressure = style::Pen(style::kPressure, 0.9 * u);
  const diagram::Geometry* g = scene.geometry;
  // A model with fog beyond its saturation curve is a physical one: its isotherms run on into the
  // fog, its wet bulb is no function of I alone, its edge is that of printed diagrams.
  const bool physical = g && g->model->fogBeyondSaturation;
  if (g)
    c.Entry(nullptr, Legend::tr("Модель: %1").arg(QString::fromUtf8(g->model.name().data())), true);
  c.Entry(&isotherm, physical ? Legend::tr("Изотермы t, °С: через 1 °С, подписаны через 5 °С; в "
                                           "области тумана — с жидкой водой")
                              : Legend::tr("Изотермы t, °С: через 1 °С, подписаны через 5 °С"));
  c.Entry(&moisture, Legend::tr("Линии d = const: через 1 г/кГ, значения — на шкале внизу"));
  c.Entry(&humidity, Legend::tr("Относительная влажность F, %"));
  c.Entry(&saturation, Legend::tr("Линия насыщения, F = 100 %"));
  if (g && HasRole(*g, diagram::Role::OtherModel)) {
    const QPen other = style::Pen(style::kOtherModel, 1.2 * u, Qt::DashLine);
    for (const Model m : diagram::OtherModels(*g))
      c.Entry(&other, Legend::tr("Линия насыщения %1: для сравнения моделей").arg(ModelPhrase(m)));
  }
  c.Entry(&isenthalp,
          physical ? Legend::tr("Изоэнтальпы I, кДж/кГ: через 2 кДж/кГ, подписаны через 10; "
                                "температура мокрого термометра вдоль них почти постоянна")
                   : Legend::tr("Изоэнтальпы I, кДж/кГ: через 2 кДж/кГ, подписаны через 10; по "
                                "ним же отсчитывают температуру мокрого термометра"));
  if (!physical)
    c.Entry(&band, Legend::tr("На этих изоэнтальпах точка росы по таблицам расчета меняется "
                              "скачком"));
  c.Entry(&border, physical ? Legend::tr("Край диаграммы: пределы печатных I-d диаграмм")
                            : Legend::tr("Край диаграммы: дальше расчет не ведется"));
  c.Entry(&epsilon, Legend::tr("Угловой масштаб ε, кДж/кГ: луч от полюса (0 °С, d = 0) к отметке "
                               "на рамке; процесс «Луч ε» с тем же ε идет параллельно лучу"));
  if (scene.geometry && !scene.geometry->vapourPressure.ticks.empty())
    c.Entry(&pressure,
            Legend::tr("Шкала внизу: парциальное давление водяного пара pп при P = %1 Па против "
                       "влагосодержания d")
                .arg(Number(scene.geometry->pressure, scene)));
  if (scene.zone) ZoneEntries(c, layout, scene);
  if (HasChain(scene)) ChainEntries(c, layout, scene);
  if (scene.hiddenStateBarInput && scene.geometry) HiddenStateEntry(c, scene);
  if (scene.hiddenStateModel && scene.geometry) {
    c.Gap(0.6);
    c.Entry(nullptr,
            Legend::tr("Точка расчета (%1) не показана: цепочка с состояниями рассчитана %2 и "
                       "остается в своей модели, пока ее не очистят или не закроют")
                .arg(ModelPhrase(*scene.hiddenStateModel), ModelPhrase(scene.geometry->model)),
            true);
  }

  if (!scene.state) return c.Take();
  const diagram::StatePoint& s = *scene.state;
  c.Gap(0.6);
  const QPen marker = style::Pen(style::kState, 1.3 * u, Qt::DashLine);
  c.Entry(&marker,
          Legend::tr("Состояние и построение: вниз по d = const до точки росы, по I = const до "
                     "температуры мокрого термометра"),
          true);
  const QString deg = QLatin1Char(' ') + Said(words::kDegrees);
  // A value the model does not mean: "< 0" or "> t" (kept on one line); dry air's dew point: none.
  const Model model = g ? g->model : Model();
  const auto temperature = [&](bool given, Fixed4 v, bool dryAir) {
    if (given) return Number(v, scene) + deg;
    if (dryAir) return Said(process::kNoDewPointShort);
    return QString::fromUtf8(process::NotMeantMark(model, v))
        .replace(QLatin1Char(' '), QChar(0xa0));
  };
  const bool frost = IsFrostPoint(g ? g->model : Model(), s.hasDewPoint, s.dewPoint);
  c.Entry(nullptr, QStringLiteral("t = ") + Number(s.at.t, scene) + deg + QStringLiteral(",  ") +
                       Said(words::kMoisture) + QStringLiteral(" = ") + Number(s.at.d, scene) +
                       QLatin1Char(' ') + Said(words::kGramsPerKg) + QStringLiteral(",  ") +
                       Said(words::kEnthalpy) + QStringLiteral(" = ") + Number(s.at.I, scene) +
                       QLatin1Char(' ') + Said(words::kKjPerKg) + QStringLiteral(",  ") +
                       Said(words::kHumidity) + QStringLiteral(" = ") + Number(s.F, scene) +
                       QStringLiteral(" %,  ") + Said(words::kWetBulb) + QStringLiteral("\u00a0") +
                       (s.hasWetBulb ? "= " : "") + temperature(s.hasWetBulb, s.wetBulb, false) +
                       QStringLiteral(",  ") + Said(words::kDewPoint) +
                       (frost ? QStringLiteral("\u00a0") + Legend::tr("(иней)") : QString()) +
                       QStringLiteral("\u00a0") + (s.hasDewPoint ? "= " : "") +
                       temperature(s.hasDewPoint, s.dewPoint, s.dryAir));
  if (frost)
    c.Entry(nullptr, Legend::tr("tр (иней) — температура точки росы (инея): ниже 0 °С насыщение "
                                "над льдом"));
  const auto notMeant = [&](bool given, Fixed4 v, std::string_view mark) {
    return !given && process::NotMeantMark(model, v) == mark;
  };
  const bool dewNotMeant = !s.hasDewPoint && !s.dryAir;
  if (s.dryAir)
    c.Entry(nullptr, Legend::tr("Сухой воздух (d = 0): точки росы нет, ее линия построения не "
                                "проводится"));
  if (notMeant(s.hasWetBulb, s.wetBulb, process::kBelowZero) ||
      (dewNotMeant && notMeant(false, s.dewPoint, process::kBelowZero)))
    c.Entry(nullptr, Legend::tr("По таблицам температура мокрого термометра и точка росы ниже 0 °С "
                                "не определены: их линии построения не проводятся"));
  if (notMeant(s.hasWetBulb, s.wetBulb, process::kAboveAir) ||
      (dewNotMeant && notMeant(false, s.dewPoint, process::kAboveAir)))
    c.Entry(nullptr, Legend::tr("> t: по таблицам температура мокрого термометра или точка росы "
                                "выше температуры воздуха, чего не бывает: линия построения к ней "
                                "не проводится"));
  if (s.dewPointOffCurve) {
    const Fixed4 off = *s.dewPointOffCurve;
    // Tenths of a kelvin, ties away from zero: what the eye can read off the drawing.
    const Fixed4 tenths{(off.raw < 0 ? off.raw - 500 : off.raw + 500) / 1000 * 1000};
    const Fixed4 distance{tenths.raw < 0 ? -tenths.raw : tenths.raw};
    c.Entry(nullptr,
            (off.raw > 0 ? Legend::tr("По таблицам точка росы на %1 К выше линии насыщения: линия "
                                      "построения идет к ней, а не к линии")
                         : Legend::tr("По таблицам точка росы на %1 К ниже линии насыщения, в "
                                      "области тумана: линия построения идет к ней, а не к линии"))
                .arg(Number(distance, scene)));
  }
  if (s.beyondSaturation)
    c.Entry(nullptr, Legend::tr("F > 100 %: точка лежит за линией насыщения"), true);
  const QPointF at = layout.Map(s.at);
  if (!layout.plot().contains(at))
    c.Entry(nullptr, Legend::tr("Точка вне диаграммы: стрелка у края указывает на нее"), true);
  // The point's own reading by the diagram's relations, where it differs from the calculation:
  // input types 3 and 5 reduce the temperature twice off 101325 Pa, and a pair other than (d, I)
  // can round to a (d, I) that reads a last digit apart.
  if (const auto here = diagram::ReadAt(*scene.geometry, s.at.d, s.at.I);
      here && (here->t != s.at.t || here->F != s.F)) {
    QString note = Legend::tr("По d и I точки диаграмма дает t = %1 °С, F = %2 %")
                       .arg(Number(here->t, scene), Number(here->F, scene));
    if ((s.inputType == 3 || s.inputType == 5) && scene.geometry->pressureFactor.raw != 10000)
      note += Legend::tr(
          ": при P ≠ 101325 Па этот тип исходных данных приводит температуру к нормальному "
          "давлению дважды");
    c.Entry(nullptr, note);
  }
  return c.Take();
}

struct Fitted {
  std::vector<Item> entries;
  std::vector<qreal> tops;
  LegendFit fit;
};

Fitted Fit(const DiagramLayout& layout, const DiagramScene& scene, QPaintDevice* device) {
  Fitted f{Entries(layout, scene), {}, {}};
  const QRectF area = layout.legend();
  const qreal least = std::min(layout.fontSize(), kSmallest * layout.leastFont());
  qreal font = layout.fontSize(), height = 0;
  for (;;) {
    f.tops = Tops(f.entries, area.width(), font, device, &height);
    if (height <= area.height() || font <= least) break;
    font = std::max(least, font * 0.94);
  }
  f.fit = {font, height, std::max<qreal>(0, height - area.height()), {}};
  for (std::size_t i = 0; i < f.entries.size(); ++i) {
    const QRectF box = TextBox(f.entries[i], area.left(), area.width(), font);
    f.fit.boxes.push_back(QRectF(box.left(), area.top() + f.tops[i], box.width(),
                                 TextHeight(f.entries[i], area.width(), font, device)));
  }
  return f;
}

}  // namespace

LegendFit FitLegend(const DiagramLayout& layout, const DiagramScene& scene, QPaintDevice* device) {
  return Fit(layout, scene, device).fit;
}

void DrawLegend(QPainter& p, const DiagramLayout& layout, const DiagramScene& scene) {
  const Fitted f = Fit(layout, scene, p.device());
  const QRectF area = layout.legend();
  const qreal font = f.fit.font;
  p.save();
  if (scene.legendScroll) {
    // The window's legend scrolls within its area.
    const qreal scroll = std::clamp<qreal>(*scene.legendScroll, 0, f.fit.overflow);
    p.setClipRect(area);
    for (std::size_t i = 0; i < f.entries.size(); ++i)
      PaintEntry(p, f.entries[i], area.topLeft() + QPointF(0, f.tops[i] - scroll), area.width(),
                 font);
    p.restore();
    return;
  }
  // A page's legend: whole entries as far as they go, and a line that says how many did not fit.
  const qreal note = QFontMetricsF(style::Font(kTextShare * font), p.device()).height();
  std::size_t shown = f.entries.size();
  if (f.fit.overflow > 0) {
    shown = 0;
    qreal height = 0;
    for (std::size_t i = 0; i < f.entries.size(); ++i) {
      const qreal bottom = f.tops[i] + TextHeight(f.entries[i], area.width(), font, p.device());
      if (bottom + kSpacing * font + note > area.height()) break;
      height = bottom;
      shown = i + 1;
    }
    const Item rest{std::nullopt,
                    Legend::tr("Легенда не поместилась: не показано записей — %1")
                        .arg(f.entries.size() - shown),
                    false, 0, std::nullopt};
    PaintEntry(p, rest, area.topLeft() + QPointF(0, height + kSpacing * font), area.width(), font);
  }
  for (std::size_t i = 0; i < shown; ++i)
    PaintEntry(p, f.entries[i], area.topLeft() + QPointF(0, f.tops[i]), area.width(), font);
  p.restore();
}

}  // namespace idcalc::render
