// Building the line families: isotherms, relative humidity curves, isenthalps and d = const lines,
// each point solved and calculated at the diagram's pressure; then the ε protractor and the
// partial-pressure scale over them.
#include "diagram/geometry.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

#include "core/calculator.h"
#include "core/constants.h"
#include "core/solve.h"

namespace idcalc::diagram {
namespace {

constexpr std::int64_t kDegree = 10000;
constexpr std::int64_t kCurveStep = 5000;       // F curves sampled every 0.5 °C, plus band steps
constexpr std::int64_t kIsenthalpStep = 20000;  // every 2 kJ/kg, labelled every 10
constexpr std::int64_t kLabelledIsenthalp = 100000;
constexpr std::int64_t kMoistureStep = 10000;  // every 1 g/kg, labelled every 2
// Steps of the partial-pressure scale's labelled ticks, Pa; the first with at most 12 of them.
constexpr std::int64_t kPressureSteps[] = {10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000};

Point ToPoint(const Reading& r) {
  return {r.t, r.d, r.I};
}

class Builder {
 public:
  Builder(const Calculator& calc, const Limits& limits) : calc_(calc), l_(limits) {
    // The frame's bottom edge: where the lowest isotherm, falling slightly on the oblique axes,
    // meets the saturation curve.
    if (const auto bottom = AtHumidity(calc_, l_.tLow, Fixed4{100 * kDegree}))
      yBottom_ = static_cast<long double>(bottom->I.raw) - kSkew * bottom->d.raw;
  }

  void Isotherms(std::vector<Line>& lines) const {
    const std::int64_t first = CeilTo(l_.tLow.raw, kDegree), last = FloorTo(l_.tTop.raw, kDegree);
    if (first != l_.tLow.raw) Isotherm(lines, l_.tLow, Role::Border, +1);
    for (std::int64_t t = first; t <= last; t += kDegree) {
      const bool low = t == l_.tLow.raw, top = t == l_.tTop.raw;
      Isotherm(lines, Fixed4{t}, low || top ? Role::Border : Role::Grid, low ? +1 : top ? -1 : 0);
    }
    if (last != l_.tTop.raw) Isotherm(lines, l_.tTop, Role::Border, -1);
  }

  void HumidityCurves(std::vector<Line>& lines) const {
    // The sample temperatures and their saturation pressures, shared by every curve; each one a
    // value the calculator shows as typed, the ends and band sides moved inwards only.
    std::vector<std::int64_t> ts{Typed(l_.tLow, +1).raw};
    for (std::int64_t t = CeilTo(l_.tLow.raw + 1, kCurveStep); t < l_.tTop.raw; t += kCurveStep)
      ts.push_back(Typed(Fixed4{t}, 0).raw);
    ts.push_back(Typed(l_.tTop, -1).raw);
    // Both sides of a saturation-pressure band boundary, so the curve shows its step.
    for (const Fixed4 b : l_.tBand)
      if (b.raw > l_.tLow.raw && b.raw <= l_.tTop.raw) {
        ts.push_back(Typed(Fixed4{b.raw - 1}, -1).raw);
        ts.push_back(Typed(b, +1).raw);
      }
    std::sort(ts.begin(), ts.end());
    ts.erase(std::unique(ts.begin(), ts.end()), ts.end());
    std::vector<Fixed4> ps;
    ps.reserve(ts.size());
    for (const std::int64_t t : ts) {
      const auto dry = calc_.FromTempMoisture(Fixed4{t}, Fixed4{});
      ps.push_back(dry ? dry->satPressure : Fixed4{});
    }

    for (const int percent : kHumidityCurves) {
      const Fixed4 F{percent * INT64_C(10000)};
      Line line{Family::RelativeHumidity, Role::Grid, F, true, {}};
      // The curve runs up to where it leaves the enthalpy band table (or to the top).
      const auto endsBefore = [&](std::int64_t t) {
        const auto p = AtHumidity(calc_, Fixed4{t}, F);
        return !p || (l_.dTop.raw > 0 && (p->d.raw > l_.dTop.raw || p->I.raw > l_.iMax.raw));
      };
      const std::int64_t end =
          Typed(Fixed4{FirstTrue(l_.tLow.raw, l_.tTop.raw, endsBefore) - 1}, -1).raw;
      for (std::size_t i = 0; i < ts.size() && ts[i] < end; ++i)
        if (const auto p = AtHumidity(calc_, Fixed4{ts[i]}, F, ps[i]))
          line.points.push_back(ToPoint(*p));
      if (end >= l_.tLow.raw)
        if (const auto p = AtHumidity(calc_, Fixed4{end}, F)) line.points.push_back(ToPoint(*p));
      if (line.points.size() >= 2) lines.push_back(std::move(line));
    }
  }

  // Between the lowest and the highest enthalpy of the isotherms' ends.
  void Isenthalps(std::vector<Line>& lines, Fixed4 iLow, Fixed4 iHigh) const {
    const std::int64_t top = std::min(l_.iMax.raw, iHigh.raw);
    for (std::int64_t i = CeilTo(iLow.raw + 1, kIsenthalpStep); i <= top; i += kIsenthalpStep)
      Isenthalp(lines, Fixed4{i}, i == l_.iMax.raw ? Role::Border : Role::Grid,
                i == l_.iMax.raw ? -1 : 0);
    for (const Fixed4 b : l_.iBand)
      if (b.raw > iLow.raw && b.raw <= top) Isenthalp(lines, b, Role::BandBoundary, +1);
    if (l_.iMax.raw <= iHigh.raw && l_.iMax.raw % kIsenthalpStep != 0)
      Isenthalp(lines, l_.iMax, Role::Border, -1);
  }

  // Every whole g/kg from 1 to dMax (d = 0 is the frame's edge).
  void MoistureLines(std::vector<Line>& lines, Fixed4 dMax) const {
    for (std::int64_t d = kMoistureStep; d <= dMax.raw; d += kMoistureStep) Moisture(lines, d);
  }

  // p = F·ps / 100 at (t, d): the relative humidity's own definition, so any model that gives F
  // and ps gives its partial pressure.
  std::optional<long double> VapourPressure(Fixed4 t, std::int64_t d) const {
    const auto r = calc_.FromTempMoisture(t, Fixed4{d});
    if (!r) return std::nullopt;
    return static_cast<long double>(r->F.raw) * r->satPressure.raw / 1e10L;
  }

  VapourPressureScale VapourPressureTicks(Fixed4 dMax) const {
    // Read on the isotherm through the corner of the largest d and the highest enthalpy: it
    // stays inside the tables and below saturation over all of the scale.
    const auto corner = calc_.FromMoistureEnthalpy(dMax, l_.iMax);
    VapourPressureScale scale{Typed(corner ? corner->t : l_.tTop, -1), false, {}};
    const std::int64_t dEnd =
        FirstTrue(0, dMax.raw, [&](std::int64_t d) { return !VapourPressure(scale.t, d); }) - 1;
    const auto pMax = VapourPressure(scale.t, dEnd);
    if (dEnd <= 0 || !pMax || *pMax <= 0) return scale;
    std::int64_t step = kPressureSteps[std::size(kPressureSteps) - 1];
    for (const std::int64_t s : kPressureSteps)
      if (*pMax / s <= 12) {
        step = s;
        break;
      }
    scale.kiloPascal = *pMax >= 2000;
    // Minor ticks halfway; each tick at the d whose pressure comes nearest.
    for (std::int64_t k = 0; k * step / 2 <= *pMax; ++k) {
      const long double p = static_cast<long double>(k * step) / 2;
      const auto below = [&](std::int64_t d) {
        const auto v = VapourPressure(scale.t, d);
        return !v || *v >= p;
      };
      std::int64_t d = FirstTrue(0, dEnd, below);
      if (d > dEnd) break;
      if (d > 0) {
        const auto at = VapourPressure(scale.t, d), before = VapourPressure(scale.t, d - 1);
        if (at && before && p - *before < *at - p) --d;
      }
      scale.ticks.push_back({Fixed4{d}, Fixed4{k * step * 10000 / 2}, k % 2 == 0});
    }
    return scale;
  }

 private:
  static std::int64_t FloorTo(std::int64_t v, std::int64_t step) {
    return v >= 0 ? v / step * step : -((-v + step - 1) / step) * step;
  }
  static std::int64_t CeilTo(std::int64_t v, std::int64_t step) { return -FloorTo(-v, step); }

  // The value to type for a point at v: v itself, unless above a factor of 1 the calculator would
  // show it moved; then the nearest value it shows as typed, on the side `direction` says.
  Fixed4 Typed(Fixed4 v, int direction) const {
    return NearestRoundTrip(v, calc_.pressureFactor(), direction);
  }

  // The edge on the isotherm t of a model that sets a largest d: that d, or the last d whose I is
  // not above the highest enthalpy, whichever is smaller.
  Fixed4 EdgeMoisture(Fixed4 t) const {
    // Along the isotherm (on into the fog too) I grows with d: the enthalpy relation tells
    // whether the highest enthalpy comes first, then raw steps find its last d.
    const long double tv = static_cast<long double>(t.raw) / 10000;
    // The model's enthalpy relation solved for d at t and the highest enthalpy.
    const long double iv = static_cast<long double>(l_.iMax.raw) / 10000;
    std::int64_t d = std::llround(10000 * MoistureOf(calc_.model()->enthalpy, tv, iv));
    if (d >= l_.dTop.raw) return l_.dTop;
    auto here = calc_.FromTempMoisture(t, Fixed4{d});
    // Refused: the highest enthalpy lies beyond the saturation curve, in the fog, where the
    // isotherm is followed on; the edge is beyond the curve's last point (stepping down to that
    // point one raw unit at a time would cost the model a refusal each).
    if (!here) return Fixed4{d};
    while (d > 0 && (!here || here->I.raw > l_.iMax.raw))
      here = calc_.FromTempMoisture(t, Fixed4{--d});
    while (const auto next = calc_.FromTempMoisture(t, Fixed4{d + 1})) {
      if (next->I.raw > l_.iMax.raw) break;
      ++d;
    }
    return Fixed4{d};
  }

  // From d = 0 to the saturation curve, or to where the enthalpy table ends first.
  void Isotherm(std::vector<Line>& lines, Fixed4 value, Role role, int direction) const {
    const Fixed4 t = Typed(value, direction);
    const auto left = calc_.FromTempMoisture(t, Fixed4{});
    if (!left) return;
    auto right = AtHumidity(calc_, t, Fixed4{100 * kDegree}, left->satPressure);
    if (!right) right = AtEnthalpyLimit(calc_, t);
    if (!right || right->d.raw <= 0) return;
    Line line{Family::Isotherm, role, value, value.raw % (5 * kDegree) == 0, {ToPoint(*left)}};
    const Fixed4 dEdge = l_.dTop.raw > 0 ? EdgeMoisture(t) : Fixed4{};
    if (l_.dTop.raw > 0 && right->d.raw > dEdge.raw) {
      right = calc_.FromTempMoisture(t, dEdge);
      if (!right) return;
    } else if (l_.dTop.raw > 0) {
      // On into the fog, where the isotherm runs with its liquid water: I = Is + (d - ds)·k with
      // k = 4.186·t/1000 per g/kg; to the largest d, or to the diagram's bottom edge (on the
      // oblique axes I - kSkew·d at the lowest isotherm's saturation), whichever comes first.
      line.points.push_back(ToPoint(*right));
      const long double k = calc_.model()->fogWaterHeat * static_cast<long double>(t.raw) / 1e7L;
      const long double ds = static_cast<long double>(right->d.raw);
      const long double toBottom =
          (static_cast<long double>(right->I.raw) - ds * k - yBottom_) / (kSkew - k);
      std::int64_t dEnd = std::min<std::int64_t>(l_.dTop.raw, std::floor(toBottom));
      if (k > 0)  // rising to the highest enthalpy
        dEnd = std::min<std::int64_t>(
            dEnd, std::floor(ds + static_cast<long double>(l_.iMax.raw - right->I.raw) / k));
      if (dEnd <= right->d.raw) {
        lines.push_back(std::move(line));
        return;
      }
      // The rounded saturation point sets I a few raw units off the fog isotherm that the
      // calculator solves: step I (t grows with it at d = const) to the one that gives t.
      Fixed4 I{right->I.raw + std::llround(static_cast<long double>(dEnd - right->d.raw) * k)};
      right = calc_.FromMoistureEnthalpy(Fixed4{dEnd}, I);
      for (int step = 0; right && right->fog && right->t != t && step < 64; ++step) {
        I.raw += right->t.raw < t.raw ? 1 : -1;
        right = calc_.FromMoistureEnthalpy(Fixed4{dEnd}, I);
      }
      if (!right || !right->fog || right->t != t) {
        lines.push_back(std::move(line));
        return;
      }
    }
    line.points.push_back(ToPoint(*right));
    lines.push_back(std::move(line));
  }

  // From d = 0, or from the highest isotherm, to the saturation curve, or to the lowest isotherm.
  void Isenthalp(std::vector<Line>& lines, Fixed4 value, Role role, int direction) const {
    const Fixed4 I = Typed(value, direction);
    // A generous end: d at the lowest temperature, from the table model's enthalpy relation,
    // generous for either model.
    const long double tv = static_cast<long double>(l_.tLow.raw) / 10000;
    const long double iv = static_cast<long double>(I.raw) / 10000;
    const long double dv = MoistureOf(kTablesEnthalpy, tv, iv);
    if (dv < 0) return;
    const std::int64_t dHigh = std::llround(dv * 10000) + 100;

    const auto within = [&](std::int64_t d) { return calc_.FromMoistureEnthalpy(Fixed4{d}, I); };
    const std::int64_t dLeft = FirstTrue(0, dHigh, [&](std::int64_t d) {
      const auto r = within(d);
      return r && r->t.raw <= l_.tTop.raw;
    });
    const std::int64_t dRight = FirstTrue(dLeft, dHigh,
                                          [&](std::int64_t d) {
                                            const auto r = within(d);
                                            return !r || r->F.raw > 100 * kDegree || r->fog ||
                                                   r->t.raw < l_.tLow.raw ||
                                                   (l_.dTop.raw > 0 && d > l_.dTop.raw);
                                          }) -
                                1;
    const auto left = within(Typed(Fixed4{dLeft}, +1).raw);
    const auto right = within(Typed(Fixed4{dRight}, -1).raw);
    if (!left || !right || right->d.raw <= left->d.raw || left->t.raw < l_.tLow.raw) return;
    lines.push_back({Family::Isenthalp,
                     role,
                     value,
                     role == Role::Grid && value.raw % kLabelledIsenthalp == 0,
                     {ToPoint(*left), ToPoint(*right)}});
  }

  // From the saturation curve, or from the lowest isotherm, up to the highest isotherm or the
  // highest isenthalp, whichever it meets first.
  void Moisture(std::vector<Line>& lines, std::int64_t value) const {
    const Fixed4 d = Typed(Fixed4{value}, 0);
    const auto enthalpy = [&](Fixed4 t) {
      const long double tv = static_cast<long double>(t.raw) / 10000;
      const long double dv = static_cast<long double>(d.raw) / 10000;
      return std::llround(EnthalpyOf(kTablesEnthalpy, tv, dv) * 10000);
    };
    // Generous ends from the table model's enthalpy relation; the searches find the model's own.
    const std::int64_t iLow = enthalpy(l_.tLow) - 100;
    const std::int64_t iHigh = std::min<std::int64_t>(enthalpy(l_.tTop) + 100, l_.iMax.raw);
    const auto within = [&](std::int64_t I) { return calc_.FromMoistureEnthalpy(d, Fixed4{I}); };
    const std::int64_t iBottom = FirstTrue(iLow, iHigh, [&](std::int64_t I) {
      const auto r = within(I);
      return r && r->F.raw <= 100 * kDegree && !r->fog && r->t.raw >= l_.tLow.raw;
    });
    const std::int64_t iTop = FirstTrue(iBottom, iHigh + 1,
                                        [&](std::int64_t I) {
                                          const auto r = within(I);
                                          return !r || r->t.raw > l_.tTop.raw;
                                        }) -
                              1;
    const auto bottom = within(Typed(Fixed4{iBottom}, +1).raw);
    const auto top = within(Typed(Fixed4{iTop}, -1).raw);
    if (!bottom || !top || top->I.raw <= bottom->I.raw || bottom->F.raw > 100 * kDegree ||
        top->t.raw > l_.tTop.raw || top->I.raw > l_.iMax.raw)
      return;
    lines.push_back({Family::Moisture,
                     Role::Grid,
                     Fixed4{value},
                     value % (2 * kMoistureStep) == 0,
                     {ToPoint(*bottom), ToPoint(*top)}});
  }

  const Calculator& calc_;
  const Limits& l_;
  long double yBottom_ = 0;  // raw I - kSkew·d at the frame's bottom edge
};

// The protractor's rays from the pole (0, 0), each to where it leaves the lines' extent in the
// skewed frame; none when the pole lies outside it.
std::vector<Line> EpsilonRays(const std::vector<Line>& lines, Fixed4 dMax) {
  std::vector<Line> rays;
  long double yLow = 0, yHigh = 0;
  bool first = true;
  for (const Line& line : lines)
    for (const Point& p : line.points) {
      const long double y = (static_cast<long double>(p.I.raw) - kSkew * p.d.raw) / 10000;
      yLow = first ? y : std::min(yLow, y);
      yHigh = first ? y : std::max(yHigh, y);
      first = false;
    }
  const long double dRight = static_cast<long double>(dMax.raw) / 10000;
  if (first || yLow >= 0 || yHigh <= 0 || dRight <= 0) return rays;
  for (const int epsilon : kEpsilonRays) {
    // Along the ray, y changes by ε/1000 - 2.5 per g/kg of d.
    const long double slope = epsilon / 1000.0L - kSkew;
    long double d = dRight;
    if (slope > 0) d = std::min(d, yHigh / slope);
    if (slope < 0) d = std::min(d, yLow / slope);
    const Point end{Fixed4{}, Fixed4{std::llround(d * 10000)},
                    Fixed4{std::llround(epsilon / 1000.0L * d * 10000)}};
    if (end.d.raw <= 0) continue;
    rays.push_back(
        {Family::Epsilon, Role::Grid, Fixed4{epsilon * INT64_C(10000)}, true, {Point{}, end}});
  }
  return rays;
}

}  // namespace

Geometry BuildGeometry(Fixed4 barInput, Model model) {
  // The lines need only the plane of their states, not their wet bulbs and dew points.
  const Calculator calc(barInput, model, Detail::Plane);
  Geometry g{
      calc.model(), barInput, calc.pressure(), calc.pressureFactor(), ComputeLimits(calc), {}, {},
      {},           {}};
  if (!g.limits.valid) return g;

  const Builder build(calc, g.limits);
  build.Isotherms(g.lines);
  if (g.lines.empty()) {
    g.limits.valid = false;
    return g;
  }
  Fixed4 iHigh = g.lines.front().points.front().I;
  for (const Line& isotherm : g.lines)
    iHigh.raw = std::max(iHigh.raw, isotherm.points.back().I.raw);
  const Fixed4 iLow = g.lines.front().points.front().I;  // the lowest isotherm at d = 0
  build.HumidityCurves(g.lines);
  build.Isenthalps(g.lines, iLow, iHigh);
  for (const Line& line : g.lines)
    for (const Point& p : line.points) g.dMax.raw = std::max(g.dMax.raw, p.d.raw);
  build.MoistureLines(g.lines, g.dMax);
  g.rays = EpsilonRays(g.lines, g.dMax);
  g.vapourPressure = build.VapourPressureTicks(g.dMax);
  return g;
}

std::vector<Model> OtherModels(const Geometry& g) {
  std::vector<Model> others;
  for (const Model m : Models())
    if (m != g.model) others.push_back(m);
  return others;
}

void AddOtherModelSaturation(Geometry& g) {
  if (!g.limits.valid) return;
  for (const Model model : OtherModels(g)) {
    const Calculator other(g.barInput, model, Detail::Plane);
    if (!ComputeLimits(other).valid) continue;
    Line line{Family::RelativeHumidity, Role::OtherModel, Fixed4{100 * kDegree}, false, {}};
    const std::int64_t low = g.limits.tLow.raw, top = g.limits.tTop.raw;
    for (std::int64_t t = low;;
         t = std::min(top, t - ((t % kCurveStep) + kCurveStep) % kCurveStep + kCurveStep)) {
      const Fixed4 typed = NearestRoundTrip(Fixed4{t}, other.pressureFactor());
      if (const auto p = AtHumidity(other, typed, Fixed4{100 * kDegree});
          p && p->d.raw <= g.dMax.raw)
        line.points.push_back(ToPoint(*p));
      else if (!line.points.empty())
        break;  // past the diagram's d, or where the other model's tables end
      if (t == top) break;
    }
    if (line.points.size() >= 2) g.lines.push_back(std::move(line));
  }
}

}  // namespace idcalc::diagram
