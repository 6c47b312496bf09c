// The natural logarithm and exponential in binary64 on lanes, with proven error bounds, for the
// physical model's fast path: no x87 instruction and no table, so that many lanes run at once.
#pragma once

#include "core/lanes.h"

namespace idcalc::binary64 {

using lanes::IntOf;

// The unit roundoff of binary64, 2^-53: every basic operation (+ − × ÷ √) returns the exact result
// times (1 + δ) with |δ| ≤ kUnit (round to nearest, no underflow in the ranges used here).
inline constexpr double kUnit = 0x1p-53;

// ln 2 = kLn2Hi + kLn2Lo to within 2e-31: kLn2Hi has 42 significant bits, so n · kLn2Hi is exact
// for every |n| < 2^11.
inline constexpr double kLn2Hi = 0x1.62e42fefa38p-1;
inline constexpr double kLn2Lo = 0x1.ef35793c7673p-45;
inline constexpr double kLog2E = 0x1.71547652b82fep+0;  // 1 / ln 2, rounded
inline constexpr double kSqrt2 = 0x1.6a09e667f3bcdp+0;

// |Exp(x) − e^x| ≤ kExpError · e^x for |x| < 700.
// - n = round(x / ln 2) by the shifter, |n| ≤ 1010; r = (x − n·hi) − n·lo. n·hi is exact, and so is
//   x − n·hi (Sterbenz: for n ≠ 0 the two lie within a factor 2 of each other); the last
//   subtraction and n·lo err by at most kUnit·|r| + 2^-1000, so e^r̂ = e^r·(1 + θ), |θ| ≤ 0.35·kUnit
//   + 1010 · 2e-31 (the error of hi + lo).
// - |r| ≤ ln 2 / 2 + 1e-15 < 0.3466: e^r by its Taylor polynomial of degree 13, whose remainder is
//   below 0.3466^14 / 14! · e^0.3466 < 6e-18 < 0.06·kUnit relative to e^r ≥ 0.7.
// - Estrin's scheme (pairs c + c'·r, then by r², r⁴, r⁸): each term c_k·r^k meets at most 11
//   roundings (its coefficient's, at most 4 for its power and 6 of the products and sums above
//   it), so the sum errs by at most γ₁₁ · p(|r|) ≤ 11.1·kUnit · e^0.3466 · |p(r)| / e^-0.3466
//   < 23·kUnit·|p(r)|.
// - Multiplying by 2^n is exact (no subnormal: e^x ≥ 2^-1010 here).
// So the error is below (23 + 0.06 + 0.35 + 0.1)·kUnit: kExpError = 32·kUnit.
inline constexpr double kExpError = 32 * kUnit;

// |Log(x) − ln x| ≤ kLogError · |ln x| for x > 0 normal and finite.
// - x = 2^e · m with m in [√2/2, √2) (from the bits, exact); f = m − 1 is exact (Sterbenz);
//   s = f / (2 + f) errs by two roundings, |s| ≤ 3 − 2√2 < 0.1716.
// - ln m = 2·atanh s = 2s·q(z), q(z) = 1 + z/3 + z²/5 + … + z¹⁰/21 with z = s² ≤ 0.02944: the
//   remainder is below z¹¹ / 23 / (1 − z) < 6e-19 relative. q by Estrin's scheme: every term and
//   partial sum is positive, so q errs by at most the most roundings on a term's way, 8 (its
//   coefficient's, 3 for z's powers, 4 products and sums), relative; z itself errs by 5
//   roundings, which move q by 5·0.0103·kUnit (z·q'(z) < 0.0103·q). With s and the product by
//   2s: ln m errs by at most (2 + 8 + 0.06 + 1 + 0.01)·kUnit·|ln m| < 11.1·kUnit·|ln m|.
// - ln x = e·hi + (e·lo + ln m): e·hi exact, e·lo errs by kUnit·1023·2^-44 < 1e-29, and the two
//   sums by kUnit each of their magnitudes, at most |ln x| + 0.35 ≤ 2·|ln x| for e ≠ 0 (then
//   |ln x| ≥ ln 2 − 0.347 > 0.346 ≥ |ln m|); for e = 0 the result is ln m alone.
// So the error is below (11.1 + 2)·kUnit·|ln x| (+1e-29): kLogError = 14·kUnit.
inline constexpr double kLogError = 14 * kUnit;

// e^x for |x| < 700 (no overflow, underflow or NaN handling: the callers' ranges are far inside).
template <class V>
IDCALC_LANE V Exp(V x) {
  const V k = x * kLog2E + lanes::kShifter;
  const V n = k - lanes::kShifter;
  const V r = (x - n * kLn2Hi) - n * kLn2Lo;
  const V r2 = r * r;
  const V r4 = r2 * r2;
  const V r8 = r4 * r4;
  // 1/k!, k = 0 … 13, in pairs.
  const V p01 = 1.0 + r;
  const V p23 = 0.5 + r * (1.0 / 6);
  const V p45 = 1.0 / 24 + r * (1.0 / 120);
  const V p67 = 1.0 / 720 + r * (1.0 / 5040);
  const V p89 = 1.0 / 40320 + r * (1.0 / 362880);
  const V p1011 = 1.0 / 3628800 + r * (1.0 / 39916800);
  const V p1213 = 1.0 / 479001600 + r * (1.0 / 6227020800);
  const V q03 = p01 + r2 * p23;
  const V q47 = p45 + r2 * p67;
  const V q811 = p89 + r2 * p1011;
  const V p = (q03 + r4 * q47) + r8 * (q811 + r4 * p1213);
  // 2^n from its exponent bits: n sits in the low bits of k.
  const IntOf<V> scale = (lanes::Bits(k) - lanes::Bits(lanes::kShifter) + 1023) << 52;
  return p * lanes::FromBits(scale);
}

// ln x for x > 0, normal and finite (no handling of 0, subnormals, infinities or NaN).
template <class V>
IDCALC_LANE V Log(V x) {
  const IntOf<V> bits = lanes::Bits(x);
  IntOf<V> e = lanes::ShiftRightLogical(bits, 52) - 1023;
  V m = lanes::FromBits((bits & 0x000FFFFFFFFFFFFF) | 0x3FF0000000000000);
  const lanes::MaskOf<V> high = m > kSqrt2;
  m = lanes::Select(high, m * 0.5, m);
  e = lanes::Select(high, e + 1, e);
  const V f = m - 1.0;
  const V s = f / (f + 2.0);
  const V z = s * s;
  const V z2 = z * z;
  const V z4 = z2 * z2;
  const V z8 = z4 * z4;
  // 1/(2k + 1), k = 0 … 10, in pairs.
  const V p01 = 1.0 + z * (1.0 / 3);
  const V p23 = 1.0 / 5 + z * (1.0 / 7);
  const V p45 = 1.0 / 9 + z * (1.0 / 11);
  const V p67 = 1.0 / 13 + z * (1.0 / 15);
  const V p89 = 1.0 / 17 + z * (1.0 / 19);
  const V q03 = p01 + z2 * p23;
  const V q47 = p45 + z2 * p67;
  const V q810 = p89 + z2 * (1.0 / 21);
  const V q = (q03 + z4 * q47) + z8 * q810;
  const V lnM = (s + s) * q;
  const V ed = lanes::IntToDouble<V>(e);
  return ed * kLn2Hi + (ed * kLn2Lo + lnM);
}

}  // namespace idcalc::binary64
