// The diagram's limits, found by the same comparisons with which the band searches refuse.
#include "core/limits.h"

#include <algorithm>

#include "core/bands.h"
#include "core/calculator.h"
#include "core/extended.h"

namespace idcalc {
namespace {

constexpr std::int64_t kLowestTemp = -1000000;  // -100 °C: a floor for extreme pressures
constexpr std::int64_t kHighestTemp = 450000;   // 45 °C
// Above a factor of 10 (about 1 MPa) nearly every value moves when restored, and a diagram of
// the model there means nothing.
constexpr std::int64_t kHighestFactor = 100000;

}  // namespace

Fixed4 Reduced(Fixed4 x, Fixed4 pressureFactor) {
  Fixed4 r;
  RoundToInt64((Ext(x) / pressureFactor * 10000).value(), r.raw);
  return r;
}

Fixed4 Restored(Fixed4 x, Fixed4 pressureFactor) {
  Fixed4 r;
  RoundToInt64((Ext(x) * pressureFactor / 10000).value(), r.raw);
  return r;
}

Fixed4 NearestRoundTrip(Fixed4 x, Fixed4 k, int direction) {
  // Restored values are fixed points and lie at most ceil(k) apart, so this ends within 10 steps.
  for (std::int64_t step = 0;;) {
    if (RoundTrips(Fixed4{x.raw + step}, k)) return Fixed4{x.raw + step};
    step = direction != 0 ? step + direction : step > 0 ? -step : 1 - step;
  }
}

Limits ComputeLimits(Fixed4 k) {
  Limits l;
  if (k.raw <= 0 || k.raw > kHighestFactor) return l;
  const auto reducedTemp = [k](std::int64_t t) { return Ext(Fixed4{t}) / k; };
  // Temperatures as ComputeSatPressure sees them, x = [t] / k; the search range covers every
  // factor up to the 64-bit limit.
  const std::int64_t span = std::min<std::int64_t>(INT64_C(1) << 40, 450 * k.raw);

  // Below the vertex of band 1's parabola the saturation pressure refuses the temperature.
  l.tLow.raw = std::max(kLowestTemp, FirstTrue(-span, 0, [&](std::int64_t t) {
                          return reducedTemp(t) >= Ext(kLowestReducedTemp);
                        }));
  const SatPressureBand& last = SatPressureBands[2];
  l.tTop.raw = std::min(kHighestTemp, FirstTrue(0, span, [&](std::int64_t t) {
                                        return reducedTemp(t) >= Ext(last.upper);
                                      }) - 1);
  for (int i = 0; i < 2; ++i)
    l.tBand[i].raw = FirstTrue(l.tLow.raw, span, [&](std::int64_t t) {
      return reducedTemp(t) >= Ext(SatPressureBands[i].upper);
    });

  // Enthalpies as ComputeWetBulbDewPoint compares them: [enthalpyRed] ≥ upper × 10000.
  const auto inBandAbove = [k](std::int64_t i, const EnthalpyBand& band) {
    return Ext(Reduced(Fixed4{i}, k)) >= Ext(band.upper) * 10000;
  };
  const std::int64_t iSpan = std::min<std::int64_t>(INT64_C(1) << 40, 2000 * k.raw);
  l.iMax.raw =
      FirstTrue(-iSpan, iSpan, [&](std::int64_t i) { return inBandAbove(i, EnthalpyBands[2]); }) -
      1;
  for (int i = 0; i < 2; ++i)
    l.iBand[i].raw =
        FirstTrue(-iSpan, iSpan, [&](std::int64_t v) { return inBandAbove(v, EnthalpyBands[i]); });

  l.valid = l.tLow.raw < l.tTop.raw;
  return l;
}

Limits ComputeLimits(const Calculator& calc) {
  return calc.model()->limits(calc);
}

}  // namespace idcalc
