// Where the diagram ends: the temperatures and the enthalpy at which the band tables stop, at the
// diagram's pressure.
#pragma once

#include <cstdint>

#include "core/fixed4.h"

namespace idcalc {

struct Limits {
  bool valid = false;  // a factor in (0, 10] and a range of temperatures to draw
  Fixed4 tLow;         // lowest t: the tables' lowest reduced temperature (or -100 °C)
  Fixed4 tTop;         // highest t: below a reduced 45 °C, and at most 45 °C
  Fixed4 iMax;         // highest I: below a reduced 90 kJ/kg
  // The first temperatures of the saturation-pressure bands 2 and 3 (reduced 0 and 20 °C), and
  // the first enthalpies of the enthalpy bands 2 and 3 (reduced 29.8 and 58 kJ/kg): where the
  // model's lines step or kink.
  Fixed4 tBand[2];
  Fixed4 iBand[2];
  // The largest d drawn, g/kg, where the model sets one (the physical model, which has no table
  // to end at); 0 for none.
  Fixed4 dTop;
};

class Calculator;

// The limits of the calculator's model at its pressure (the model's own, ModelDef::limits).
Limits ComputeLimits(const Calculator& calc);

// The table model's limits at a pressure factor k (raw), by the comparisons its routines make.
Limits ComputeLimits(Fixed4 pressureFactor);

// R([x] / k × 10000): a quantity referred to the standard pressure, as the core reduces it.
Fixed4 Reduced(Fixed4 x, Fixed4 pressureFactor);
// R([x] × k / 10000): back to the actual pressure, as the core restores it.
Fixed4 Restored(Fixed4 x, Fixed4 pressureFactor);
// Whether an entry comes back from reducing and restoring as typed. Always so for a factor of 1
// or less; above it the fourth decimal can move, and the diagram's points avoid such values so
// that typing a point's pair shows that pair again.
inline bool RoundTrips(Fixed4 x, Fixed4 pressureFactor) {
  return pressureFactor.raw <= 10000 || Restored(Reduced(x, pressureFactor), pressureFactor) == x;
}
// The raw value nearest to x (x itself first, then x + 1, x - 1, x + 2, …) that round trips; with
// a direction of +1 or -1, the first one from x on that way.
Fixed4 NearestRoundTrip(Fixed4 x, Fixed4 pressureFactor, int direction = 0);

// The smallest raw value in [lo, hi] for which `pred` holds, where pred is false below some
// point and true from it on; hi + 1 when it never holds.
template <typename Pred>
std::int64_t FirstTrue(std::int64_t lo, std::int64_t hi, Pred pred) {
  ++hi;
  while (lo < hi) {
    const std::int64_t mid = lo + (hi - lo) / 2;
    if (pred(mid))
      hi = mid;
    else
      lo = mid + 1;
  }
  return lo;
}

}  // namespace idcalc
