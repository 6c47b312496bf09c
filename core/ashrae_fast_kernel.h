// The fast path's kernel on lanes (a double, or four): the physical model's formulas and searches
// in binary64, each value carried with a bound of its error, and the four-decimal rounding of each
// value only where the bound keeps it clear of a tie. Included by core/ashrae_fast.cpp alone, which
// compiles it for each target.
//
// The bounds. Every basic operation errs by at most kUnit (2^-53) of its result; the bounds below
// are first-order sums of those errors over each formula (the second-order terms are below 1e-25
// of the values), enlarged by a factor 2 or more where stated, and each holds on the ranges the
// kernel admits (it refuses lanes outside them). A value whose bound is b is rounded here only when
// its scaled value v·10⁴ lies more than b·10⁴ (and its own rounding) from a tie: then the exact
// value of the formula rounds to the same four decimals. The extended path (core/ashrae.cpp)
// rounds its own value, within 1e-18 relative of the exact one, or 1e-13 K for its searches; the
// bounds include kExtendedSolveError, so where the fast path rounds, the extended path gives the
// same digits (tests/core/ashrae_fast_test.cpp compares them on millions of states).
#pragma once

#include <cstdint>

#include "core/ashrae_fast_case.h"
#include "core/binary64_math.h"
#include "core/lanes.h"

namespace idcalc::ashrae::fast {

using binary64::kUnit;
using lanes::Abs;
using lanes::And;
using lanes::Any;
using lanes::MaskOf;
using lanes::Max;
using lanes::Min;
using lanes::Not;
using lanes::Or;
using lanes::Select;

// |computed ln pws − ln pws(T)| for T = t + 273.15 computed from a t of −100.1 to 100.1 °C, with
// either branch's coefficients (eqs. 5 and 6, ASHRAE Handbook—Fundamentals 2017 SI, ch. 1): the
// first-order sum of every rounding, each weighted by what multiplies it downstream, is at most
// 6.7e-14 there (the logarithm's 9·kUnit·|C7·ln T| 3.9e-14 of it, the coefficients' own rounding
// 9e-15, the sum t + 273.15 through the slope 1.2e-14); kLnPwsError is half as much again.
inline constexpr double kLnPwsError = 1e-13;
// The relative error of pws = Exp(ln pws): e^(kLnPwsError) − 1 and the exponential's own.
inline constexpr double kPwsError = 1.0001 * kLnPwsError + binary64::kExpError;
// What the extended path's searches may leave, in kelvin: they end at an estimated 1e-14 K, or on
// a bracket of 1e-13 K; a hundred times that covers the estimate's own error.
inline constexpr double kExtendedSolveError = 1e-11;
// A Newton step this short ends the wet-bulb search of a lane; after it the error left is below
// 2·(R''/R')·step², under 1e-9 K in every state the kernel admits (R''/R' < 0.05 per kelvin), and
// the bound counts it.
inline constexpr double kWetBulbStep = 1e-4;
inline constexpr int kMaxWetBulbSteps = 12;

// The model's constants (core/ashrae_formulas.h gives their sources).
inline constexpr double kKelvin = 273.15;
inline constexpr double kTriple = 0.01;
inline constexpr double kRatio = 0.621945;
inline constexpr double C1 = -5.6745359e+03, C2 = 6.3925247e+00, C3 = -9.6778430e-03,
                        C4 = 6.2215701e-07, C5 = 2.0747825e-09, C6 = -9.4840240e-13,
                        C7 = 4.1635019e+00;
inline constexpr double C8 = -5.8002206e+03, C9 = 1.3914993e+00, C10 = -4.8640239e-02,
                        C11 = 4.1764768e-05, C12 = -1.4452093e-08, C13 = 6.5459673e+00;

// The first guess of the dew point: 1/T as a polynomial in z = (ln pw − mid) / half on each branch,
// within 1e-7 K of the root over the branch (scripts/fit-dew-point-guess.py, degree 8, made them).
// One Newton step from it leaves less than 0.006·(1e-7)² K.
inline constexpr double kIceMid = -0.07634527130561208, kIceHalf = 6.493340354829241;
inline constexpr double kIceGuess[] = {
    0.004716730668954328,    -0.00105667878633407,    1.7421333204448864e-06,
    -7.24425502025173e-07,   -2.5709490160090013e-07, -6.674962796013956e-08,
    -1.6156540587335553e-08, -4.4248280511789116e-09, -1.0721469970885008e-09};
inline constexpr double kWaterMid = 8.97140755982502, kWaterHalf = 2.5559622694273156;
inline constexpr double kWaterGuess[] = {
    0.003181031949057994,    -0.0004893894885563677, -1.0556793004244925e-05,
    -1.2146520596180578e-06, -7.983962558721418e-08, 1.3129108111783278e-08,
    7.89871356626153e-09,    2.7608942553965194e-09, 6.635933090685562e-10};

// Eqs. 5 and 6 at fixed temperatures, evaluated in mpmath and rounded
// (tests/core/ashrae_fast_test.cpp holds the kernel's own values within kLnPwsError of them).
inline constexpr double kLnIceLowest =
    -6.567645292806495;  // over ice at −100 °C: no frost point below
inline constexpr double kLnIceTriple = 6.416171707757692;     // over ice at 0.01 °C
inline constexpr double kLnWaterTriple = 6.416171713551417;   // over water at 0.01 °C
inline constexpr double kPsIceZero = 611.1535708907677;       // pws over ice at 0 °C, Pa
inline constexpr double kSlopeIceZero = 0.08234670904726242;  // d(ln pws)/dT there, 1/K
inline constexpr double kPsIceFloor = 0.0014050734570147908;  // pws over ice at −100.0001 °C, Pa

// ln pws at T (K) over ice in lanes `ice`, over water elsewhere, with its derivative in T (and,
// apart, its second derivative). Where every lane takes one branch (the usual case), the
// coefficients are constants; otherwise each is chosen lane by lane.
template <class V>
struct Saturation {
  V ln, slope;
};
template <class V>
struct Coefficients {
  V c1, c2, c3, c4, c5, c6, c7;
};
template <class V>
IDCALC_LANE Coefficients<V> CoefficientsOf(MaskOf<V> ice) {
  const auto c = [](double value) { return lanes::Splat<V>(value); };
  if (lanes::All(ice)) return {c(C1), c(C2), c(C3), c(C4), c(C5), c(C6), c(C7)};
  if (!Any(ice)) return {c(C8), c(C9), c(C10), c(C11), c(C12), c(0), c(C13)};
  return {Select(ice, c(C1), c(C8)),  Select(ice, c(C2), c(C9)),  Select(ice, c(C3), c(C10)),
          Select(ice, c(C4), c(C11)), Select(ice, c(C5), c(C12)), Select(ice, c(C6), c(0)),
          Select(ice, c(C7), c(C13))};
}
template <class V>
IDCALC_LANE Saturation<V> LnPwsAt(V T, MaskOf<V> ice) {
  const Coefficients<V> k = CoefficientsOf<V>(ice);
  const V inv = 1.0 / T;
  const V lnT = binary64::Log(T);
  return {k.c1 * inv + k.c2 + T * (k.c3 + T * (k.c4 + T * (k.c5 + T * k.c6))) + k.c7 * lnT,
          inv * (k.c7 - k.c1 * inv) + k.c3 + T * (2 * k.c4 + T * (3 * k.c5 + T * (4 * k.c6)))};
}
template <class V>
IDCALC_LANE V CurvatureAt(V T, MaskOf<V> ice) {
  const Coefficients<V> k = CoefficientsOf<V>(ice);
  const V inv = 1.0 / T;
  return inv * inv * (2 * k.c1 * inv - k.c7) + 2 * k.c4 + T * (6 * k.c5 + T * (12 * k.c6));
}

// The saturation humidity ratio Ws = 0.621945·ps / (p − ps) (eq. 20) at a saturation pressure ps
// of slope g = d(ln ps)/dT, and dWs/dT.
template <class V>
struct Saturated {
  V ws, slope;
};
template <class V>
IDCALC_LANE Saturated<V> SaturatedAt(V ps, V g, V p) {
  const V inv = 1.0 / (p - ps);
  const V ws = kRatio * ps * inv;
  return {ws, ws * g * p * inv};
}
// The bound of Ws's relative error, for ps of relative error kPwsError: p − ps errs by kUnit·p (p's
// own rounding) + kPwsError·ps + kUnit·(p − ps), the rest by five roundings.
template <class V>
IDCALC_LANE V WsError(V ps, V p) {
  return kPwsError + (kUnit * p + kPwsError * ps) / (p - ps) + 6 * kUnit;
}

// The psychrometer's constants: (L − a·x)·Ws − 1.006·(t − x) − W·(L + 1.86·t − e·x), eq. 33 (water
// on the bulb: 2501, 2.326, 4.186) or eq. 35 (ice: 2830, 0.24, 2.1).
template <class V>
struct Bulb {
  V latent, a, e;
};
template <class V>
IDCALC_LANE Bulb<V> BulbOf(MaskOf<V> water) {
  return {Select(water, lanes::Splat<V>(2501), lanes::Splat<V>(2830)),
          Select(water, lanes::Splat<V>(2.326), lanes::Splat<V>(0.24)),
          Select(water, lanes::Splat<V>(4.186), lanes::Splat<V>(2.1))};
}

// The dew point's first guess on each lane's branch: 1/T by the fitted polynomial in z.
template <class V>
IDCALC_LANE V DewGuess(V z, MaskOf<V> water) {
  const auto horner = [z](const double* c) {
    V g = lanes::Splat<V>(c[8]);
    for (int i = 7; i >= 0; --i) g = g * z + c[i];
    return g;
  };
  if (lanes::All(water)) return horner(kWaterGuess);
  if (!Any(water)) return horner(kIceGuess);
  return Select(water, horner(kWaterGuess), horner(kIceGuess));
}

// Whether each lane's value v, of error at most `bound`, rounds to four decimals clear of a tie;
// raw is then that rounding. v·10⁴ errs by one more rounding; the integer nearest to it is exact.
template <class V>
IDCALC_LANE MaskOf<V> Rounds(V v, V bound, V& raw) {
  const V scaled = v * 10000;
  raw = lanes::RoundToIntegral(scaled);
  return And(Abs(scaled) < 0x1p50,
             0.5 - Abs(scaled - raw) > bound * 10000.0001 + Abs(scaled) * (2 * kUnit));
}

template <class V>
IDCALC_LANE void SetLane(V& v, int i, double x) {
  if constexpr (lanes::kIsPair<V>)
    v.set(i, x);
  else if constexpr (lanes::kCount<V> == 1)
    v = x;
  else
    v[i] = x;
}
template <class V>
IDCALC_LANE double GetLane(const V& v, int i) {
  if constexpr (lanes::kCount<V> == 1)
    return v;
  else
    return v[i];
}
template <class V>
IDCALC_LANE bool GetMask(const MaskOf<V>& m, int i) {
  if constexpr (lanes::kCount<V> == 1)
    return m;
  else
    return m[i] != 0;
}

// lanes::kCount<V> cases from `in` into `out`; with `plane`, without the dew point and the wet
// bulb (0 both, no dew point; an entered wet bulb as entered).
template <class V>
IDCALC_LANE void Solve(const Case* in, Result* out, bool plane) {
  using M = MaskOf<V>;
  constexpr int kLanes = lanes::kCount<V>;
  constexpr double u = kUnit;
  const auto c = [](double value) { return lanes::Splat<V>(value); };
  V type{}, a{}, b{}, pRaw{};
  for (int i = 0; i < kLanes; ++i) {
    SetLane(type, i, in[i].inputType);
    // Raws beyond 2^53 are not exact as doubles; such a lane fails the range test below.
    SetLane(a, i, static_cast<double>(in[i].first));
    SetLane(b, i, static_cast<double>(in[i].second));
    SetLane(pRaw, i, static_cast<double>(in[i].pressure));
  }
  // The ranges of the fast path, and the refusals decided on the raws (the extended path gives
  // their messages): t from −100 to 100 °C; F from 0 to 100 %; d ≥ 0; a wet bulb from −100 °C to t.
  const M known = And(type >= 1.0, type <= 5.0);
  M ok = And(And(known, And(Abs(a) < 0x1p34, Abs(b) < 0x1p34)), And(pRaw > 0.0, pRaw < 0x1p50));
  // Lanes outside them calculate an ordinary state instead (20 °C, 50 %, type 3), so that nothing
  // below meets a value it was not made for; their results are not used.
  type = Select(ok, type, c(3));
  a = Select(ok, a, c(200000));
  b = Select(ok, b, c(500000));
  pRaw = Select(ok, pRaw, c(1013250000));
  const M is1 = type == 1.0, is2 = type == 2.0, is3 = type == 3.0, is4 = type == 4.0,
          is5 = type == 5.0;
  const M isT = Not(is1);  // t entered
  ok = And(ok, Or(is1, And(a >= -1e6, a <= 1e6)));
  const V p = pRaw / 10000;

  // t: entered (types 2 to 5), or by eq. 30 on the raws of type 1, t = (10⁵·I − 250100·d) /
  // (1006·10⁶ + 186·d), both exact below 2^53 (the raws are below 2^34), so the quotient is rounded
  // once and the range is decided exactly. Either way t errs by one rounding. Saturation over ice
  // below the triple point: decided on the raw where t is entered; a computed t that close to
  // 0.01 °C goes to the extended path.
  V t = a / 10000;
  M iceT = a < 100.0;
  if (Any(is1)) {
    const V tNum = 100000.0 * b - 250100.0 * a;
    const V tDen = 1006e6 + 186.0 * a;
    const V t1 = tNum / tDen;
    ok = And(ok, Or(Not(is1), And(And(a >= 0.0, Abs(t1 - kTriple) > 1e-15),
                                  And(tNum >= -100.0 * tDen, tNum <= 100.0 * tDen))));
    t = Select(is1, t1, t);
    iceT = Select(is1, t1 < kTriple, iceT);
  }
  const V tErr = u * Abs(t);
  const Saturation<V> st = LnPwsAt<V>(t + kKelvin, iceT);
  const V ps = binary64::Exp(st.ln);

  // W, kg/kg, with its absolute error dW, and pw with dPw, type by type.
  V W = c(0), dW = c(0), pw = c(0), dPw = c(0);
  // Types 1, 2, 4: W from the raws (d / 1000, one rounding; type 2 by eq. 30 for W, W = (1000·I −
  // 1006·t) / (2501·10⁷ + 1860·t), exact operands), pw by eq. 20 solved for pw, whose derivative
  // in W is p·0.621945 / (0.621945 + W)².
  const M rational = Or(Or(is1, is2), is4);
  if (Any(rational)) {
    const V w2Num = 1000.0 * b - 1006.0 * a;
    ok = And(ok, Or(Not(is2), w2Num >= 0.0));
    ok = And(ok, Or(Not(is4), b >= 0.0));
    const V w = Select(is1, a / 1e7, Select(is4, b / 1e7, w2Num / (25010000000.0 + 1860.0 * a)));
    const V sum = kRatio + w;
    const V pwW = p * w / sum;
    W = Select(rational, w, W);
    dW = Select(rational, u * w, dW);
    pw = Select(rational, pwW, pw);
    dPw = Select(rational, p * kRatio * (u * w) / (sum * sum) + pwW * (5 * u), dPw);
  }
  // Type 3: pw = ps·F/100 (two roundings more than ps), W by eq. 20.
  const V fraction = b / 1000000;
  if (Any(is3)) {
    ok = And(ok, Or(Not(is3), And(b >= 0.0, b <= 1e6)));
    const V pw3 = ps * fraction;
    constexpr double pwError = kPwsError + 2 * u;
    const V dry = p - pw3;
    const V w3 = kRatio * pw3 / dry;
    W = Select(is3, w3, W);
    dW = Select(is3, w3 * (pwError + (u * p + pwError * pw3) / dry + 4 * u), dW);
    pw = Select(is3, pw3, pw);
    dPw = Select(is3, pw3 * pwError, dPw);
  }
  // Type 5: W by the psychrometer equation at the entered wet bulb (eq. 33 above 0 °C, eq. 35 at
  // and below), or Ws(t) when the wet bulb is t (then pw is pws(t)).
  M saturated5 = And(is5, b == a);
  if (Any(is5)) {
    ok = And(ok, Or(Not(is5), And(b <= a, b >= -1e6)));
    const V tw = b / 10000;
    const Saturation<V> sw = LnPwsAt<V>(tw + kKelvin, b < 100.0);
    const V psw = binary64::Exp(sw.ln);
    ok = And(ok, Or(Not(is5), p - psw > 1e-6 * p));
    const Saturated<V> satW = SaturatedAt(psw, sw.slope, p);
    const V wsError = WsError(psw, p);
    const Bulb<V> e = BulbOf<V>(b > 0.0);
    const V heat = e.latent - e.a * tw;
    const V num = heat * satW.ws - 1.006 * (t - tw);
    const V den = e.latent + 1.86 * t - e.e * tw;
    const V w5 = num / den;
    // num: the product errs by Ws's error and two roundings, 1.006·(t − tw) by t's and tw's own
    // roundings and two more; den by three roundings of its terms (below 1e-12 relative).
    const V dNum = heat * satW.ws * (wsError + 3 * u) +
                   1.006 * (Abs(t) + Abs(tw) + 2 * Abs(t - tw)) * u + Abs(num) * u;
    const V dW5 = dNum / den + Abs(w5) * (4 * u + 1e-15);
    // W ≤ 0 is refused (drier than dry air) by the extended path, and so is a W not known to be
    // positive.
    ok = And(ok, Or(Not(is5), Or(saturated5, w5 > 2 * dW5)));
    const V w = Select(saturated5, satW.ws, w5);
    const V dw = Select(saturated5, satW.ws * wsError, dW5);
    const V sum = kRatio + w;
    const V pwW = p * w / sum;
    W = Select(is5, w, W);
    dW = Select(is5, dw, dW);
    pw = Select(is5, Select(saturated5, psw, pwW), pw);
    dPw = Select(is5,
                 Select(saturated5, psw * kPwsError, p * kRatio * dw / (sum * sum) + pwW * (5 * u)),
                 dPw);
  }
  ok = And(ok, p - pw > 1e-6 * p);
  // Beyond saturation the extended path refuses, or gives fog: types 1, 2 and 4 go on only where
  // pw is below pws by more than both bounds.
  ok = And(ok, Or(Not(rational), pw + dPw < ps * (1 - kPwsError)));

  // h, kJ/kg, by eq. 30 for types 3 to 5 (types 1 and 2 enter it).
  const V h = 1.006 * t + W * (2501 + 1.86 * t);
  const V dH = 1.006 * Abs(t) * (3 * u) + (Abs(W) * (4 * u) + dW) * (2501 + 1.86 * Abs(t)) +
               tErr * (1.006 + 1.86 * Abs(W)) + Abs(h) * u;
  // F, %, for types 1, 2, 4 and 5 (at most 100, as the extended path keeps it).
  const V F = Min(100 * pw / ps, c(100));
  const V dF = 100 * dPw / ps + F * (kPwsError + 3 * u);

  // The dew point and the wet bulb, unless only the state's plane is asked for (t, d, I, F and the
  // pressures: the diagram's lines).
  M hasDew = lanes::NoLane<V>();
  V td = c(0), dTd = c(0), wb = t, dWb = tErr;
  if (plane) {
    // Even so the extended path refuses a wet bulb below −100.0001 °C (only at pressures far
    // below any on Earth): the fast path answers where the psychrometer residual there, eq. 35 at
    // a constant pws, is negative by more than its bound, so that the root lies above.
    const Saturated<V> floor = SaturatedAt(c(kPsIceFloor), c(0), p);
    constexpr double x = -100.0001;
    const V r = (2830 - 0.24 * x) * floor.ws - 1.006 * (t - x) - W * (2830 + 1.86 * t - 2.1 * x);
    const V rErr = 2831 * floor.ws * (WsError(c(kPsIceFloor), p) + 3 * u) +
                   1.006 * (Abs(t) + 200) * (4 * u) +
                   (Abs(W) * (4 * u) + dW) * (3040 + 1.86 * Abs(t)) + 1.006 * tErr + Abs(r) * u;
    ok = And(ok, Or(is5, r < -2 * rErr));
  } else {
    // ln pw: ln pws + ln(F/100) for type 3, as the extended path takes it; else ln pw. Dry air
    // (pw = 0, exactly: the entries say so) has no dew point.
    const M dry = pw == 0.0;
    const V lg = binary64::Log(Select(dry, c(1), Select(is3, fraction, pw)));
    V lnPw = Select(is3, st.ln + lg, Select(saturated5, st.ln, lg));
    const V dLnPw =
        Select(is3, kLnPwsError + Abs(lg) * binary64::kLogError + u + Abs(lnPw) * u,
               Select(saturated5, c(kLnPwsError),
                      dPw / Max(pw, c(1e-300)) * 1.0001 + Abs(lg) * binary64::kLogError));
    lnPw = Select(dry, c(-1000), lnPw);
    // How far ln pw may be from the extended path's, with the constants' own errors.
    const V lnMargin = dLnPw + 2 * kLnPwsError + 1e-15;

    // The dew point (frost point over ice): absent below pws(−100 °C), t where pw reaches pws(t),
    // over water from pws(0.01 °C) on, over ice below pws over ice there; between the two it is
    // 0.01 °C itself, which the extended path finds.
    ok = And(ok, Or(dry, Abs(lnPw - kLnIceLowest) > lnMargin));
    hasDew = And(Not(dry), lnPw > kLnIceLowest);
    const M dewAtT = lnPw >= st.ln - 1e-9;
    const M searchDew = And(hasDew, Not(dewAtT));
    // Lanes without a search take a point inside the ice branch's range.
    const V y = Select(searchDew, lnPw, c(kIceMid));
    const M water = y >= kLnWaterTriple;
    ok = And(ok, Or(Not(searchDew), Or(y<kLnIceTriple - lnMargin, y> kLnWaterTriple + lnMargin)));
    {
      const V z = Select(water, (y - kWaterMid) / kWaterHalf, (y - kIceMid) / kIceHalf);
      ok = And(ok, Or(Not(searchDew), Abs(z) <= 1.0));
      const V T0 = 1.0 / DewGuess<V>(z, water);
      // One Newton step on ln pws(T) − ln pw. The guess is within 1e-6 K, so the error left is
      // below max|f''| / (2·min f') · (1e-6)² < 1e-14 K; bounded here by 2·|f''|/f'·step² and
      // 1e-14.
      const Saturation<V> s = LnPwsAt<V>(T0, Not(water));
      const V step = (s.ln - y) / s.slope;
      ok = And(ok, Or(Not(searchDew), Abs(step) < 1e-5));
      const V solved = (T0 - step) - kKelvin;
      // The residual errs by the two logarithms' bounds; subtracting 273.15 by 2 roundings of T.
      const V solvedErr = (dLnPw + kLnPwsError) / (s.slope * 0.999) +
                          2 * Abs(CurvatureAt<V>(T0, Not(water))) / s.slope * step * step + 1e-14 +
                          Abs(step) * 1e-12 + 4 * u * (kKelvin + 100);
      // At t itself: ln pw within 1e-9 of ln pws(t) (above it the extended path gives t; below it,
      // a root within 1e-8 K of t).
      const V atTErr = tErr + (Max(st.ln - lnPw, c(0)) + dLnPw + kLnPwsError) / (st.slope * 0.999);
      td = Select(dewAtT, t, solved);
      dTd = Select(dewAtT, atTErr, solvedErr) + kExtendedSolveError;
    }

    // The wet bulb (not for type 5, which enters it): the root of the psychrometer residual R(x),
    // which increases (R' ≥ 1.006), between the dew point (or −100.001 °C without one) and t. Near
    // 0 °C the water-bulb root (eq. 33) wherever one exists, the ice-bulb root (eq. 35) only where
    // none does (the rule of core/ashrae_solve.cpp).
    const M solveWet = And(ok, Not(is5));
    if (Any(solveWet)) {
      // R at t needs Ws(t): the fast path keeps pws(t) below 0.9·p (κ = p / (p − ps) below 10).
      ok = And(ok, Or(is5, ps < 0.9 * p));
      // t > 0 is exact: a computed t has the sign of its exact ratio.
      const M tPositive = t > 0.0;
      const V lo0 = Select(hasDew, td, lanes::Splat<V>(-100.001));
      // A dew point that close to 0 °C could fall on either side in the extended path.
      ok = And(ok, Or(Or(Not(tPositive), Not(hasDew)), Abs(td) > dTd));
      const M twoSided = And(tPositive, lo0 <= 0.0);
      // At 0 °C (both equations, pws over ice there): eq. 33 decides whether a water root exists.
      const Saturated<V> zero =
          SaturatedAt(lanes::Splat<V>(kPsIceZero), lanes::Splat<V>(kSlopeIceZero), p);
      const V wSpan = (Abs(W) * (4 * u) + dW) * (2830 + 1.86 * Abs(t)) + 1.006 * tErr * 2;
      const V r33 = 2501 * zero.ws - 1.006 * t - W * (2501 + 1.86 * t);
      const V r33Err = 2501 * zero.ws * (WsError(c(kPsIceZero), p) + 3 * u) +
                       1.006 * Abs(t) * (3 * u) + wSpan + Abs(r33) * u;
      const M waterRoot = r33 <= 0.0;
      ok = And(ok, Or(Or(is5, Not(twoSided)), Abs(r33) > r33Err));
      const M bulbWater = And(tPositive, Or(Not(twoSided), waterRoot));
      const Bulb<V> e = BulbOf<V>(bulbWater);
      const M loAtZero = And(twoSided, waterRoot);
      const M hiAtZero = And(twoSided, Not(waterRoot));
      const V lo = Select(loAtZero, lanes::Splat<V>(0), lo0);
      const V hi = Select(hiAtZero, lanes::Splat<V>(0), t);
      const M loKnown = Or(hasDew, loAtZero);
      const V atLo = Select(loAtZero, r33, -(t - td) * (1.006 + 1.86 * W));
      // R and R' at hi: at 0 °C by the constants (eq. 35), at t by pws(t).
      const Saturated<V> atT = SaturatedAt(ps, st.slope, p);
      const V heatT = e.latent - e.a * t;
      const V rT = heatT * atT.ws - W * (e.latent + 1.86 * t - e.e * t);
      const V rTSlope = -e.a * atT.ws + heatT * atT.slope + 1.006 + e.e * W;
      const V rTErr = heatT * atT.ws * (WsError(ps, p) + 3 * u) + wSpan + Abs(rT) * u +
                      (1.006 + 1.86 * Abs(W)) * tErr * 2;
      const V r35 = 2830 * zero.ws - 1.006 * t - W * (2830 + 1.86 * t);
      const V r35Slope = -0.24 * zero.ws + 2830 * zero.slope + 1.006 + 2.1 * W;
      const V atHi = Select(hiAtZero, r35, rT);
      const V atHiSlope = Select(hiAtZero, r35Slope, rTSlope);
      // Saturated air (R(t) ≤ 0 within its bound): the wet bulb is t, or a root within
      // 2·rTErr / R' of it.
      const M wetAtT = And(Not(hiAtZero), rT <= rTErr);
      // The first guess: the root of the parabola through R(lo), R(hi) and R'(hi) (R is convex), or
      // Newton's step from hi where R(lo) is not known; the middle where that leaves the bracket.
      const V span = lo - hi;
      const V curvature = (atLo - atHi - atHiSlope * span) / (span * span);
      const V disc = atHiSlope * atHiSlope - 4 * curvature * atHi;
      const V parabola = Select(disc >= 0.0, hi - 2 * atHi / (atHiSlope + lanes::Sqrt(disc)),
                                lo - atLo * (hi - lo) / (atHi - atLo));
      V x = Select(And(loKnown, atLo < 0.0), parabola, hi - atHi / atHiSlope);
      x = Select(And(x > lo, x < hi), x, lo + (hi - lo) * 0.5);
      // Newton's method, kept inside [lo, hi] by halving the way to the end it would pass. Every
      // lane steps until each searching lane's last step is short (a settled lane only gets
      // closer).
      const M searching = And(solveWet, Not(wetAtT));
      V at = x, psx = x, r = x, rSlope = x, step = x;
      Saturation<V> s{x, x};
      Saturated<V> sat{x, x};
      bool done = !Any(searching);
      for (int n = 0; n < kMaxWetBulbSteps && !done; ++n) {
        at = x;
        s = LnPwsAt<V>(x + kKelvin, x < kTriple);
        psx = binary64::Exp(s.ln);
        sat = SaturatedAt(psx, s.slope, p);
        const V heat = e.latent - e.a * x;
        r = heat * sat.ws - 1.006 * (t - x) - W * (e.latent + 1.86 * t - e.e * x);
        rSlope = -e.a * sat.ws + heat * sat.slope + 1.006 + e.e * W;
        step = r / rSlope;
        const V next = x - step;
        x = Select(next < lo, (x + lo) * 0.5, Select(next > hi, (x + hi) * 0.5, next));
        done = lanes::All(Or(Not(searching), Abs(step) <= kWetBulbStep));
      }
      // Settled: the last step was short and taken whole (inside the bracket), the root not at
      // 0.01 °C, where the water bulb's pws switches branch, and not below −100 °C, which the
      // extended path refuses.
      const M settled = And(Abs(step) <= kWetBulbStep, x == at - step);
      const M clear = And(Or(Not(bulbWater), Abs(x - kTriple) > 1e-5), x >= -99.9999);
      ok = And(ok, Or(Or(is5, wetAtT), And(settled, clear)));
      // The bounds at the last point of evaluation: R's own error there, and R'' for Newton's.
      const V heat = e.latent - e.a * at;
      const V rErr = heat * sat.ws * (WsError(psx, p) + 3 * u) +
                     1.006 * (Abs(t) + Abs(at) + 2 * Abs(t - at)) * u +
                     (Abs(W) * (4 * u) + dW) * (e.latent + 1.86 * Abs(t) + e.e * Abs(at)) +
                     (1.006 + 1.86 * Abs(W)) * tErr + Abs(r) * u;
      // d²Ws/dT² = dWs/dT · ((g² + g') / g + 2·g·ps / (p − ps)).
      const V wsSecond =
          sat.slope * ((s.slope * s.slope + CurvatureAt<V>(at + kKelvin, at < kTriple)) / s.slope +
                       2 * s.slope * psx / (p - psx));
      const V second = -2 * e.a * sat.slope + heat * wsSecond;
      // The root: within rErr / R' of the step's end (R' ≥ 1.006 varies by far less than 1e-3 over
      // it), and Newton's error after a step s is below (R''/(2R'))·s² (Kantorovich, with a factor
      // 2 for the variation of R'' over 2·s, and another 2 for slack).
      const V solvedErr = 2.002 * rErr / rSlope + 2 * Abs(second) / rSlope * step * step +
                          4 * u * (Abs(x) + kKelvin);
      wb = Select(wetAtT, t, x);
      dWb = Select(wetAtT, tErr + 2.002 * rTErr / rTSlope, solvedErr) + kExtendedSolveError;
    }
  }

  // The stores: the entries as they are, every other value rounded where its bound allows.
  V tRaw, dRaw, hRaw, fRaw, wbRaw, tdRaw, psRaw, pwRaw;
  ok = And(ok, Or(isT, Rounds(t, tErr, tRaw)));
  tRaw = Select(isT, a, tRaw);
  const M dEntered = Or(is1, is4);
  ok = And(ok, Or(dEntered, Rounds(1000 * W, 1000 * dW + 1000 * Abs(W) * u, dRaw)));
  dRaw = Select(is1, a, Select(is4, b, dRaw));
  const M hEntered = Or(is1, is2);
  ok = And(ok, Or(hEntered, Rounds(h, dH, hRaw)));
  hRaw = Select(hEntered, b, hRaw);
  ok = And(ok, Or(is3, Rounds(F, dF, fRaw)));
  fRaw = Select(is3, b, fRaw);
  wbRaw = c(0);
  if (!plane) ok = And(ok, Or(is5, Rounds(wb, dWb, wbRaw)));
  wbRaw = Select(is5, b, wbRaw);
  ok = And(ok, Or(Not(hasDew), Rounds(td, dTd, tdRaw)));
  tdRaw = Select(hasDew, tdRaw, lanes::Splat<V>(0));
  ok = And(ok, Rounds(ps, ps * kPwsError, psRaw));
  ok = And(ok, Rounds(pw, dPw, pwRaw));
  // Failed lanes store nothing of what they computed.
  const V none = lanes::Splat<V>(0);
  tRaw = Select(ok, tRaw, none);
  dRaw = Select(ok, dRaw, none);
  hRaw = Select(ok, hRaw, none);
  fRaw = Select(ok, fRaw, none);
  wbRaw = Select(ok, wbRaw, none);
  tdRaw = Select(ok, tdRaw, none);
  psRaw = Select(ok, psRaw, none);
  pwRaw = Select(ok, pwRaw, none);
  for (int i = 0; i < kLanes; ++i) {
    Result& r = out[i];
    r.ok = GetMask<V>(ok, i);
    r.hasDewPoint = GetMask<V>(hasDew, i);
    r.airTemp = static_cast<std::int64_t>(GetLane(tRaw, i));
    r.moisture = static_cast<std::int64_t>(GetLane(dRaw, i));
    r.enthalpy = static_cast<std::int64_t>(GetLane(hRaw, i));
    r.humidity = static_cast<std::int64_t>(GetLane(fRaw, i));
    r.wetBulb = static_cast<std::int64_t>(GetLane(wbRaw, i));
    r.dewPoint = static_cast<std::int64_t>(GetLane(tdRaw, i));
    r.satPressure = static_cast<std::int64_t>(GetLane(psRaw, i));
    r.vapourPressure = static_cast<std::int64_t>(GetLane(pwRaw, i));
  }
}

}  // namespace idcalc::ashrae::fast
