// Dew point, wet bulb and fog temperature: Newton's method inside a bracket that bisection keeps.
#include "core/ashrae_solve.h"

#include <algorithm>
#include <cfloat>
#include <cstdint>

#include "core/extended.h"

namespace idcalc::ashrae {
namespace {

// A search ends when the error left after its last Newton step is estimated below this, and
// the step's result is not that close to a rounding tie of the fourth decimal. Newton's error
// after a step of length s is about c·s² (c = |f''/2f'|), and c is about s/s₀² from the step s₀
// before it: so the error left is s³/s₀².
constexpr long double kErrorLeft = 1e-14L;
// A Newton step this short ends the search whatever the estimate.
constexpr long double kNewtonStep = 1e-10L;
// A bracket this narrow ends a search that bisection had to finish (a root at the switch).
constexpr long double kBracketWidth = 1e-13L;
// More than bisection needs to narrow any bracket of the model to kBracketWidth.
constexpr int kMaxSteps = 200;

// One evaluation: the residual and its derivative, or `defined` false where the residual is
// beyond all bounds (a saturation pressure not below the total pressure: +∞).
struct Residual {
  long double value;
  long double slope;
  bool defined = true;
};

// The root of an increasing residual in [lo, hi] (f(lo) ≤ 0 ≤ f(hi) as the caller knows them),
// starting from x. Newton steps that leave the bracket are replaced by bisection, and every
// evaluation narrows the bracket, so the search ends whatever the residual does.
template <class F>
long double SolveIncreasing(F f, long double lo, long double hi, long double x) {
  long double lastStep = 0;  // the Newton step before, 0 after a bisection
  for (int step = 0; step < kMaxSteps; ++step) {
    const Residual r = f(x);
    if (!r.defined || r.value > 0)
      hi = x;
    else if (r.value < 0)
      lo = x;
    else
      return x;
    // A step below the resolution of x lands on x, an end of the bracket: that is convergence.
    long double next = r.defined && r.slope > 0 ? x - r.value / r.slope : NAN;
    if (next >= lo && next <= hi) {
      const long double s = fabsl(next - x);
      if (s <= kNewtonStep) return next;
      const long double errorLeft = s * s * s;
      if (errorLeft <= kErrorLeft * lastStep * lastStep &&
          !NearRoundingTie(next, 4 * errorLeft / (lastStep * lastStep)))
        return next;
      lastStep = s;
    } else {
      if (hi - lo <= kBracketWidth) return lo + (hi - lo) / 2;
      next = lo + (hi - lo) / 2;
      lastStep = 0;
    }
    x = next;
  }
  return lo + (hi - lo) / 2;
}

// The saturation humidity ratio and its derivative at a temperature of saturation pressure ps,
// or undefined where ps ≥ p.
struct SaturatedAir {
  long double ws;
  long double wsSlope;  // dWs/dT
  bool defined;
};
SaturatedAir SaturatedAt(long double ps, long double slope, long double p) {
  if (!(ps < p)) return {0, 0, false};
  const long double dry = p - ps;
  return {kMassRatio * ps / dry, kMassRatio * p * ps * slope / (dry * dry), true};
}
SaturatedAir SaturatedAt(const LnSaturation& s, long double p) {
  return SaturatedAt(Exp(s.ln), s.slope, p);
}

// The psychrometer residual numerator − W·denominator (eqs. 33 and 35), which has the sign of
// W(t*) − W, and its derivative in t*.
Residual WetBulbResidual(long double t, long double W, long double x, const SaturatedAir& a) {
  if (!a.defined) return {0, 0, false};
  const Psychrometer e = PsychrometerTerms(t, x, a.ws);
  const long double slope =
      x > 0 ? -kWaterLatentSlope * a.ws + (kVapourEnthalpy0 - kWaterLatentSlope * x) * a.wsSlope +
                  kDryAirHeat + kWaterHeat * W
            : -kIceLatentSlope * a.ws + (kIceBulbLatent - kIceLatentSlope * x) * a.wsSlope +
                  kDryAirHeat + kIceHeat * W;
  return {e.numerator - W * e.denominator, slope};
}

// ln pws at the ends of the two branches, by the same functions the searches use.
const LnSaturation kIceAtLowest = LnPwsIce(kLowestTemp + kKelvinOffset);
const LnSaturation kIceAtZero = LnPwsIce(kKelvinOffset);
const long double kPwsIceAtZero = Exp(kIceAtZero.ln);
const long double kIceCurvatureAtZero = CurvatureIce(kKelvinOffset);
const LnSaturation kWaterAtTriple = LnPwsWater(kTriplePoint + kKelvinOffset);
// Eq. 33 at 0 °C itself: the smallest positive value selects it and changes nothing else.
constexpr long double kJustAboveZero = LDBL_TRUE_MIN;

// A first guess for an increasing convex residual on [lo, hi] known by its value at lo and its
// value and slope at hi: the root of the parabola through them (the secant's where it has none).
long double ParabolaRoot(long double lo, long double atLo, long double hi, const Residual& atHi) {
  const long double span = lo - hi;
  const long double curvature = (atLo - atHi.value - atHi.slope * span) / (span * span);
  const long double discriminant = atHi.slope * atHi.slope - 4 * curvature * atHi.value;
  if (discriminant >= 0) return hi - 2 * atHi.value / (atHi.slope + sqrtl(discriminant));
  return lo - atLo * (hi - lo) / (atHi.value - atLo);
}

}  // namespace

bool SolveDewPoint(long double lnPw, long double tHi, const LnSaturation& atHi, long double& td) {
  if (lnPw >= atHi.ln) {
    td = tHi;
    return true;
  }
  if (lnPw < kIceAtLowest.ln) return false;
  const bool water = lnPw >= kWaterAtTriple.ln;
  const long double lo = water ? kTriplePoint : kLowestTemp;
  const long double hi = water ? tHi : std::min(tHi, kTriplePoint);
  // ln pws is nearly linear in u = 1/T: the first guess is the root of its second-order Taylor
  // polynomial in u at tHi, or at 0 °C over ice for a frost point below air over water.
  const bool sameBranch = water || tHi < kTriplePoint;
  const long double T0 = sameBranch ? tHi + kKelvinOffset : kKelvinOffset;
  const LnSaturation& at0 = sameBranch ? atHi : kIceAtZero;
  const long double curvature = !sameBranch ? kIceCurvatureAtZero
                                : water     ? CurvatureWater(T0)
                                            : CurvatureIce(T0);
  const long double d1 = -T0 * T0 * at0.slope;                             // d(ln pws)/du
  const long double d2 = T0 * T0 * T0 * (2 * at0.slope + T0 * curvature);  // d²(ln pws)/du²
  const long double gap = lnPw - at0.ln;
  const long double discriminant = d1 * d1 + 2 * d2 * gap;
  const long double du = discriminant >= 0 ? 2 * gap / (d1 - sqrtl(discriminant)) : gap / d1;
  long double x = 1 / (1 / T0 + du) - kKelvinOffset;
  if (!(x > lo && x < hi)) x = lo + (hi - lo) / 2;
  const auto residual = [lnPw, water](long double t) {
    const LnSaturation s = water ? LnPwsWater(t + kKelvinOffset) : LnPwsIce(t + kKelvinOffset);
    return Residual{s.ln - lnPw, s.slope};
  };
  td = SolveIncreasing(residual, lo, hi, x);
  return true;
}

bool SolveWetBulb(long double t, long double W, long double p, const LnSaturation& atT,
                  long double pwsT, long double dewPoint, long double& tWet) {
  long double lo = dewPoint;
  long double hi = t;
  // The residual at both ends where it costs no saturation pressure: at the dew point, where
  // Ws = W, it is −(t − td)·(1.006 + 1.86·W) by eqs. 33 and 35 alike; at 0 °C by the constant
  // pws there; at t by the caller's pws(t).
  bool loKnown = dewPoint > kWetBulbFloor;
  long double atLo = -(t - dewPoint) * (kDryAirHeat + kVapourHeat * W);
  Residual atHi{0, 0, false};
  // Near 0 °C both balances may have a root: eq. 35 at 0 °C gives a larger W than eq. 33 just
  // above it, so a W between the two has an ice-bulb root below 0 °C and a water-bulb root above.
  // The rule: the wet bulb is the water-bulb root (eq. 33) wherever one exists, the ice-bulb
  // root (eq. 35) only where none does; the convention that psychrometric tables and software
  // follow, a bulb wetted by liquid water as long as it can stay so. Eq. 33's residual increases
  // in t*, so a water root exists exactly when the residual is not positive just above 0 °C;
  // where it is positive there, so is eq. 35's at 0 °C (the larger W), and the ice root lies
  // between the dew point and 0 °C.
  if (t > 0 && lo <= 0) {
    const SaturatedAir zero = SaturatedAt(kPwsIceAtZero, kIceAtZero.slope, p);
    const Residual water = WetBulbResidual(t, W, kJustAboveZero, zero);
    if (water.defined && water.value <= 0) {
      lo = kJustAboveZero;
      atLo = water.value;
      loKnown = true;
    } else {
      hi = 0;
      atHi = WetBulbResidual(t, W, 0, zero);
    }
  }
  if (hi == t) {
    atHi = WetBulbResidual(t, W, t, SaturatedAt(pwsT, atT.slope, p));
    if (atHi.defined && atHi.value <= 0) {  // saturated air: its wet bulb is its temperature
      tWet = t;
      return true;
    }
  }
  long double x = hi;
  if (atHi.defined && atHi.slope > 0)
    x = loKnown && atLo < 0 ? ParabolaRoot(lo, atLo, hi, atHi) : hi - atHi.value / atHi.slope;
  if (!(x > lo && x < hi)) x = lo + (hi - lo) / 2;
  const auto residual = [t, W, p](long double x) {
    return WetBulbResidual(t, W, x, SaturatedAt(LnPws(x), p));
  };
  tWet = SolveIncreasing(residual, lo, hi, x);
  return tWet >= kLowestTemp - 0.0001L;
}

long double FogResidual(long double W, long double h, long double p, long double x) {
  const long double ws = HumidityRatio(Exp(LnPws(x).ln), p);
  return Enthalpy(x, ws) + (W - ws) * kWaterHeat * x - h;
}

long double SolveFogTemp(long double W, long double h, long double p, long double lo,
                         long double hi) {
  const auto residual = [W, h, p](long double x) {
    const SaturatedAir a = SaturatedAt(LnPws(x), p);
    if (!a.defined) return Residual{0, 0, false};
    // d/dx of 1.006·x + Ws·(2501 + 1.86·x) + (W − Ws)·4.186·x
    const long double slope = kDryAirHeat + a.wsSlope * (kVapourEnthalpy0 - kWaterLatentSlope * x) -
                              kWaterLatentSlope * a.ws + kWaterHeat * W;
    return Residual{Enthalpy(x, a.ws) + (W - a.ws) * kWaterHeat * x - h, slope};
  };
  return SolveIncreasing(residual, lo, hi, hi);
}

}  // namespace idcalc::ashrae
