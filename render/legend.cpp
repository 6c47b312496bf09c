// Writing the legend: a sample of each line with its meaning, then the state point's figures.
#include "render/legend.h"

#include <QFontMetricsF>
#include <algorithm>
#include <optional>
#include <vector>

#include "core/model.h"
#include "process/texts.h"
#include "render/chain_drawing.h"
#include "render/style.h"

namespace idcalc::render {
namespace {

// One entry: a sample of a line (or none), its text, wrapped to the column, and the gap above it
// in shares of the font size.
struct Item {
  std::optional<QPen> sample;
  QString text;
  bool bold = false;
  qreal gap = 0;
};

// The entries in order, as the scene gives them.
class Column {
 public:
  void Entry(const QPen* sample, const QString& text, bool bold = false) {
    entries_.push_back({sample ? std::optional(*sample) : std::nullopt, text, bold, gap_});
    gap_ = 0;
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
  if (e.sample) {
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
          QStringLiteral("Цепочка процессов: состояния — точки с именами, процессы — стрелки "
                         "от начального состояния к конечному"),
          true);
  if (HasKind(chain, process::Kind::Mixing)) {
    const QPen mixing = style::Pen(style::kChain, 1.5 * u);
    c.Entry(&mixing, QStringLiteral("Смешение: прямая между смешиваемыми состояниями, смесь "
                                    "лежит на ней"));
  }
  if (HasKind(chain, process::Kind::Coil)) {
    const QPen adp = style::Pen(style::kChain, 1.4 * u, Qt::DashLine);
    c.Entry(&adp, QStringLiteral("Охлаждение с осушением: луч от начала через выход к точке "
                                 "ADP (кольцо) на линии насыщения"));
  }
  if (HasKind(chain, process::Kind::Recovery)) {
    const QPen exhaust = style::Pen(style::kChain, 1.6 * u, Qt::DashLine);
    c.Entry(&exhaust, QStringLiteral("Рекуперация: приток — стрелка к его выходу, вытяжка — "
                                     "штриховая стрелка к ее выходу (кольцо) по балансу тепла"));
  }
  if (const QStringList outside = StatesOutside(layout, scene); !outside.isEmpty())
    c.Entry(nullptr, QStringLiteral("Вне диаграммы, только в таблице: ") +
                         outside.join(QStringLiteral(", ")));
}

// Why the calculation's point is missing: the chain holds the diagram at another pressure.
void HiddenStateEntry(Column& c, const DiagramScene& scene) {
  const auto pressure = [&](Fixed4 bar) {
    return QString::fromStdString(process::PressureText(bar, scene.separator));
  };
  c.Gap(0.6);
  c.Entry(nullptr,
          QStringLiteral("Точка расчета (") + pressure(*scene.hiddenStateBarInput) +
              QStringLiteral(") не показана: пока открыта цепочка, диаграмма строится при ее "
                             "давлении, ") +
              pressure(scene.geometry->barInput),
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
    c.Entry(nullptr, QStringLiteral("Модель: ") + QString::fromUtf8(g->model.name().data()), true);
  c.Entry(&isotherm, physical ? QStringLiteral("Изотермы t, °С: через 1 °С, подписаны через 5 °С; "
                                               "в области тумана — с жидкой водой")
                              : QStringLiteral("Изотермы t, °С: через 1 °С, подписаны через 5 °С"));
  c.Entry(&moisture, QStringLiteral("Линии d = const: через 1 г/кГ, значения — на шкале внизу"));
  c.Entry(&humidity, QStringLiteral("Относительная влажность F, %"));
  c.Entry(&saturation, QStringLiteral("Линия насыщения, F = 100 %"));
  if (g && HasRole(*g, diagram::Role::OtherModel)) {
    const QPen other = style::Pen(style::kOtherModel, 1.2 * u, Qt::DashLine);
    for (const Model m : diagram::OtherModels(*g))
      c.Entry(&other, QStringLiteral("Линия насыщения ") + ModelPhrase(m) +
                          QStringLiteral(": для сравнения моделей"));
  }
  c.Entry(&isenthalp,
          physical ? QStringLiteral("Изоэнтальпы I, кДж/кГ: через 2 кДж/кГ, подписаны через 10; "
                                    "температура мокрого термометра вдоль них почти постоянна")
                   : QStringLiteral("Изоэнтальпы I, кДж/кГ: через 2 кДж/кГ, подписаны через 10; "
                                    "по ним же отсчитывают температуру мокрого термометра"));
  if (!physical)
    c.Entry(&band, QStringLiteral("На этих изоэнтальпах точка росы по таблицам расчета меняется "
                                  "скачком"));
  c.Entry(&border, physical ? QStringLiteral("Край диаграммы: пределы печатных I-d диаграмм")
                            : QStringLiteral("Край диаграммы: дальше расчет не ведется"));
  c.Entry(&epsilon, QStringLiteral("Угловой масштаб ε, кДж/кГ: луч от полюса (0 °С, d = 0) к "
                                   "отметке на рамке; процесс «Луч ε» с тем же ε идет "
                                   "параллельно лучу"));
  if (scene.geometry && !scene.geometry->vapourPressure.ticks.empty())
    c.Entry(&pressure,
            QStringLiteral("Шкала внизу: парциальное давление водяного пара pп при P = ") +
                Number(scene.geometry->pressure, scene) +
                QStringLiteral(" Па против влагосодержания d"));
  if (HasChain(scene)) ChainEntries(c, layout, scene);
  if (scene.hiddenStateBarInput && scene.geometry) HiddenStateEntry(c, scene);
  if (scene.hiddenStateModel && scene.geometry) {
    c.Gap(0.6);
    c.Entry(nullptr,
            QStringLiteral("Точка расчета (") + ModelPhrase(*scene.hiddenStateModel) +
                QStringLiteral(") не показана: цепочка с состояниями рассчитана ") +
                ModelPhrase(scene.geometry->model) +
                QStringLiteral(" и остается в своей модели, пока ее не очистят или не закроют"),
            true);
  }

  if (!scene.state) return c.Take();
  const diagram::StatePoint& s = *scene.state;
  c.Gap(0.6);
  const QPen marker = style::Pen(style::kState, 1.3 * u, Qt::DashLine);
  c.Entry(&marker,
          QStringLiteral("Состояние и построение: вниз по d = const до точки росы, "
                         "по I = const до температуры мокрого термометра"),
          true);
  const QString deg = QStringLiteral(" °С");
  // The tables give none below 0 °C; the physical model gives dry air no dew point.
  const auto temperature = [&](bool given, Fixed4 v) {
    if (given) return Number(v, scene) + deg;
    return physical ? QStringLiteral("нет") : QStringLiteral("<\u00a00");  // kept on one line
  };
  c.Entry(nullptr, QStringLiteral("t = ") + Number(s.at.t, scene) + deg +
                       QStringLiteral(",  d = ") + Number(s.at.d, scene) +
                       QStringLiteral(" г/кГ,  I = ") + Number(s.at.I, scene) +
                       QStringLiteral(" кДж/кГ,  F = ") + Number(s.F, scene) +
                       QStringLiteral(" %,  tм\u00a0") + (s.hasWetBulb ? "= " : "") +
                       temperature(s.hasWetBulb, s.wetBulb) +
                       (IsFrostPoint(g ? g->model : Model(), s.hasDewPoint, s.dewPoint)
                            ? QStringLiteral(",  tр\u00a0(иней)\u00a0")
                            : QStringLiteral(",  tр\u00a0")) +
                       (s.hasDewPoint ? "= " : "") + temperature(s.hasDewPoint, s.dewPoint));
  if (IsFrostPoint(g ? g->model : Model(), s.hasDewPoint, s.dewPoint))
    c.Entry(nullptr,
            QStringLiteral("tр (иней) — температура точки росы (инея): ниже 0 °С насыщение "
                           "над льдом"));
  if (physical && !s.hasDewPoint)
    c.Entry(nullptr, QStringLiteral("Сухой воздух (d = 0): точки росы нет, ее линия построения не "
                                    "проводится"));
  else if (!s.hasWetBulb || !s.hasDewPoint)
    c.Entry(nullptr, QStringLiteral("По таблицам температура мокрого термометра и точка росы ниже "
                                    "0 °С не определены: их линии построения не проводятся"));
  if (s.dewPointOffCurve) {
    const Fixed4 off = *s.dewPointOffCurve;
    // Tenths of a kelvin, ties away from zero: what the eye can read off the drawing.
    const Fixed4 tenths{(off.raw < 0 ? off.raw - 500 : off.raw + 500) / 1000 * 1000};
    const Fixed4 distance{tenths.raw < 0 ? -tenths.raw : tenths.raw};
    c.Entry(nullptr,
            QStringLiteral("По таблицам точка росы на ") + Number(distance, scene) +
                (off.raw > 0 ? QStringLiteral(" К выше линии насыщения")
                             : QStringLiteral(" К ниже линии насыщения, в области тумана")) +
                QStringLiteral(": линия построения идет к ней, а не к линии"));
  }
  if (s.beyondSaturation)
    c.Entry(nullptr, QStringLiteral("F > 100 %: точка лежит за линией насыщения"), true);
  const QPointF at = layout.Map(s.at);
  if (!layout.plot().contains(at))
    c.Entry(nullptr, QStringLiteral("Точка вне диаграммы: стрелка у края указывает на нее"), true);
  // The point's own reading by the diagram's relations, where it differs from the calculation:
  // input types 3 and 5 reduce the temperature twice off 101325 Pa, and a pair other than (d, I)
  // can round to a (d, I) that reads a last digit apart.
  if (const auto here = diagram::ReadAt(*scene.geometry, s.at.d, s.at.I);
      here && (here->t != s.at.t || here->F != s.F)) {
    QString note = QStringLiteral("По d и I точки диаграмма дает t = ") + Number(here->t, scene) +
                   deg + QStringLiteral(", F = ") + Number(here->F, scene) + QStringLiteral(" %");
    if ((s.inputType == 3 || s.inputType == 5) && scene.geometry->pressureFactor.raw != 10000)
      note += QStringLiteral(
          ": при P ≠ 101325 Па этот тип исходных данных приводит температуру "
          "к нормальному давлению дважды");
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
                    QStringLiteral("Легенда не поместилась: не показано записей — %1")
                        .arg(f.entries.size() - shown),
                    false, 0};
    PaintEntry(p, rest, area.topLeft() + QPointF(0, height + kSpacing * font), area.width(), font);
  }
  for (std::size_t i = 0; i < shown; ++i)
    PaintEntry(p, f.entries[i], area.topLeft() + QPointF(0, f.tops[i]), area.width(), font);
  p.restore();
}

}  // namespace idcalc::render
