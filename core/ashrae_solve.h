// The physical model's implicit temperatures: dew (frost) point, thermodynamic wet bulb and the
// fog isotherm, each by Newton's method kept inside a bracket by bisection.
#pragma once

#include <cstdint>

#include "core/ashrae_formulas.h"
#include "core/extended.h"

namespace idcalc::ashrae {

// The lowest wet bulb searched: at t = −100 °C the wet bulb of dry air lies about 2.4e-5 K below
// −100 °C, so eq. 5 is continued 0.001 K below its range for it; a root below this is refused.
inline constexpr long double kWetBulbFloor = kLowestTemp - 0.001L;

// Whether x lies within `margin` (in the units of x) of a tie of its rounding to four decimals.
inline bool NearRoundingTie(long double x, long double margin) {
  const long double scaled = x * 10000;
  if (!(fabsl(scaled) < 0x1p62L)) return false;
  std::int64_t nearest = 0;
  RoundToInt64(scaled, nearest);
  return fabsl(fabsl(scaled - nearest) - 0.5L) <= margin * 10000;
}

// The temperature td ≤ tHi where pws(td) = pw, given ln pw and ln pws at tHi (the air temperature,
// or the upper end of a search): over water when pw ≥ pws(0.01 °C) by eq. 6, over ice below by
// eq. 5 (the frost point). Where eq. 6 at 0.01 °C lies above eq. 5 there (611.657028 against
// 611.657024 Pa) a pw between them has its dew point at 0.01 °C. Returns tHi when pw ≥ pws(tHi),
// and false when pw lies below pws(−100 °C): that dew point is beyond the formulas.
bool SolveDewPoint(long double lnPw, long double tHi, const LnSaturation& atHi, long double& td);

// The thermodynamic wet bulb t* of air at t, W and p: the root of the psychrometer equation
// (eq. 33 above 0 °C, eq. 35 at and below) between the dew point (dewPoint, or kWetBulbFloor for
// air without one) and t. atT is ln pws at t, pwsT its exponential. Where the two equations overlap
// near 0 °C (eq. 35 at 0 °C gives a larger W than eq. 33 just above), the water-bulb root is taken
// wherever it exists, the ice-bulb root only where none does. Returns false when the root lies
// below kWetBulbFloor (only at pressures far below any on Earth).
bool SolveWetBulb(long double t, long double W, long double p, const LnSaturation& atT,
                  long double pwsT, long double dewPoint, long double& tWet);

// The temperature of the fog isotherm through (W, h): hs(tf) + (W − Ws(tf))·4.186·tf = h with
// liquid water, searched on [lo, hi] where Ws(hi) ≤ W and pws(hi) < p.
long double SolveFogTemp(long double W, long double h, long double p, long double lo,
                         long double hi);

// The fog residual hs(x) + (W − Ws(x))·4.186·x − h at x, for the caller's bracket check.
long double FogResidual(long double W, long double h, long double p, long double x);

}  // namespace idcalc::ashrae
