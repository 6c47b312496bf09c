// 80-bit extended arithmetic of the formulas: every operation is rounded once and faults where it
// happens.
#pragma once

#include <cassert>
#include <cfloat>
#include <cstdint>

#include "core/errors.h"
#include "core/fixed4.h"

namespace idcalc {

inline bool BeyondExtended(long double r) {
  return r > LDBL_MAX || r < -LDBL_MAX;
}

// An intermediate value of a formula of the modes and bands. Their operands are Fixed4 raws
// (below 2^63 in magnitude) and constants below 2^31, at most two such factors meet in a product,
// and every divisor that is not 0 is at least 2^-64 (a raw, a product of raws, a sum of a raw and
// an integer, or a sum of an integer and a product of at least 2^12, which is then exact), so no
// intermediate reaches 2^143: an overflow of the extended range (2^16384) cannot happen there,
// and of the faults only the division's need a test. Debug builds assert the bound. Entries
// converted from text are not bounded: ScaleEntry tests them.
class Ext {
 public:
  constexpr Ext(long double v) : v_(v) {}
  constexpr Ext(Fixed4 f) : v_(static_cast<long double>(f.raw)) {}  // exact: 64-bit significand

  constexpr long double value() const { return v_; }

  friend Ext operator+(Ext a, Ext b) { return Bounded(a.v_ + b.v_); }
  friend Ext operator-(Ext a, Ext b) { return Bounded(a.v_ - b.v_); }
  friend Ext operator*(Ext a, Ext b) { return Bounded(a.v_ * b.v_); }
  friend Ext operator/(Ext a, Ext b) {
    if (b.v_ == 0) RaiseFault(a.v_ == 0 ? FaultKind::Invalid : FaultKind::DivideByZero);
    return Bounded(a.v_ / b.v_);
  }

  friend bool operator>=(Ext a, Ext b) { return a.v_ >= b.v_; }
  friend bool operator<(Ext a, Ext b) { return a.v_ < b.v_; }

 private:
  static Ext Bounded(long double r) {
    assert(!BeyondExtended(r) && "a formula left the bound its operands allow");
    return Ext(r);
  }

  long double v_;
};

// value × 10000 for an entry converted from text, which may lie anywhere in the extended range:
// the one product of the core that can overflow.
inline Ext ScaleEntry(long double value) {
  const long double r = value * 10000;
  if (__builtin_expect(BeyondExtended(r), 0)) RaiseFault(FaultKind::Overflow);
  return Ext(r);
}

// Rounds to the nearest integer, ties to even, by the x87 store under the default control word,
// straight into `out`.
inline void RoundToInt64(long double v, std::int64_t& out) {
  __asm__("fistpll %0" : "=m"(out) : "t"(v) : "st");
}

// [dst] := R(e). A value whose rounding leaves the 64-bit range is an invalid operation and leaves
// dst unchanged.
inline void Store(Fixed4& dst, Ext e) {
  const long double v = e.value();
  if (__builtin_expect(!(v >= -0x1p63L && v < 0x1p63L - 0.5L), 0)) RaiseFault(FaultKind::Invalid);
  RoundToInt64(v, dst.raw);
}

// Puts the x87 unit into the arithmetic the core is defined on: 64-bit significand, round to
// nearest with ties to even, exceptions masked (the core tests each operation itself).
void InitFloatingPoint();

}  // namespace idcalc
