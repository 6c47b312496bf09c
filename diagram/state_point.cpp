// The state point, its construction lines, and the readout at any point of the diagram.
#include "diagram/state_point.h"

#include "core/calculator.h"
#include "core/limits.h"
#include "core/request.h"
#include "core/solve.h"

namespace idcalc::diagram {
namespace {

// How far the temperature t lies above the saturation curve at d: t minus the lowest temperature
// of the diagram at which (t, d) is not beyond saturation; nothing when it lies on the curve to
// the nearest 0.05 K or the curve leaves the diagram there.
std::optional<Fixed4> OffSaturation(const Calculator& calc, const Limits& l, Fixed4 t, Fixed4 d) {
  const auto unsaturated = [&](std::int64_t raw) {
    const auto r = calc.FromTempMoisture(Fixed4{raw}, d);
    return r && r->F.raw <= kSaturatedRaw;
  };
  const std::int64_t onCurve = FirstTrue(l.tLow.raw, l.tTop.raw, unsaturated);
  if (onCurve > l.tTop.raw || onCurve == l.tLow.raw) return std::nullopt;
  const std::int64_t off = t.raw - onCurve;
  if (off > -500 && off < 500) return std::nullopt;
  return Fixed4{off};
}

}  // namespace

StatePoint BuildStatePoint(const Geometry& g, int inputType, const Reading& calculated) {
  StatePoint p;
  p.inputType = inputType;
  p.at = {calculated.t, calculated.d, calculated.I};
  p.F = calculated.F;
  p.wetBulb = calculated.wetBulb;
  p.dewPoint = calculated.dewPoint;

  const Calculator calc(g.barInput, g.model);
  p.beyondSaturation = BeyondSaturation(calc, p.F, p.at.d, p.at.I);
  p.dryAir = !calculated.hasDewPoint;
  p.hasDewPoint = calculated.hasDewPoint && Gives(calc.model(), p.dewPoint, p.at.t);
  p.hasWetBulb = Gives(calc.model(), p.wetBulb, p.at.t);
  // In the physical model the rounded dew point can lie a hair beyond the curve, and a wet bulb
  // below 0 °C (ice on the bulb, eq. 35) lies beyond it along I = const: the line then ends where
  // it meets the curve, the first temperature above that the calculator takes.
  const auto onCurve = [&](Fixed4 from, auto&& at) {
    auto r = at(from);
    if (r || !g.model->fogBeyondSaturation || from.raw >= p.at.t.raw) return r;
    const std::int64_t t = FirstTrue(from.raw, p.at.t.raw,
                                     [&](std::int64_t raw) { return at(Fixed4{raw}).has_value(); });
    return t > p.at.t.raw ? r : at(Fixed4{t});
  };
  const auto dew = onCurve(p.dewPoint, [&](Fixed4 t) { return calc.FromTempMoisture(t, p.at.d); });
  if (dew && p.hasDewPoint) {
    p.dewPointEnd = Point{dew->t, dew->d, dew->I};
    // The physical model's dew point lies on its curve by definition.
    if (!g.model->dewPointOnCurve)
      p.dewPointOffCurve = OffSaturation(calc, g.limits, p.dewPoint, p.at.d);
  }
  const auto wet = onCurve(p.wetBulb, [&](Fixed4 t) { return calc.FromTempEnthalpy(t, p.at.I); });
  if (wet && p.hasWetBulb) p.wetBulbEnd = Point{wet->t, wet->d, wet->I};
  return p;
}

StatePoint BuildStatePoint(const Geometry& g, const AirState& calculated) {
  return BuildStatePoint(g, calculated.inputType, ReadingOf(calculated));
}

std::optional<Reading> ReadAt(const Geometry& g, Fixed4 d, Fixed4 I) {
  const Limits& l = g.limits;
  if (!l.valid || d.raw < 0 || d.raw > g.dMax.raw || I.raw > l.iMax.raw) return std::nullopt;
  const Calculator calc(g.barInput, g.model);
  const auto r = calc.FromMoistureEnthalpy(d, I);
  if (!r || r->t.raw < l.tLow.raw || r->t.raw > l.tTop.raw) return std::nullopt;
  return r;
}

}  // namespace idcalc::diagram
