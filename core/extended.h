// Checked 80-bit extended arithmetic: every operation is rounded once and faults where it happens.
#pragma once

#include <cfloat>
#include <cstdint>

#include "core/errors.h"
#include "core/fixed4.h"

namespace idcalc {

// An intermediate value of a formula. Operands are always finite: an operation that would make
// an infinity or a NaN raises its fault instead, so no later operation ever sees one.
class Ext {
 public:
  constexpr Ext(long double v) : v_(v) {}
  constexpr Ext(Fixed4 f) : v_(static_cast<long double>(f.raw)) {}  // exact: 64-bit significand

  constexpr long double value() const { return v_; }

  friend Ext operator+(Ext a, Ext b) { return Finite(a.v_ + b.v_); }
  friend Ext operator-(Ext a, Ext b) { return Finite(a.v_ - b.v_); }
  friend Ext operator*(Ext a, Ext b) { return Finite(a.v_ * b.v_); }
  friend Ext operator/(Ext a, Ext b) {
    if (b.v_ == 0) RaiseFault(a.v_ == 0 ? FaultKind::Invalid : FaultKind::DivideByZero);
    return Finite(a.v_ / b.v_);
  }

  friend bool operator>=(Ext a, Ext b) { return a.v_ >= b.v_; }
  friend bool operator<(Ext a, Ext b) { return a.v_ < b.v_; }

 private:
  static Ext Finite(long double r) {
    if (__builtin_expect(r > LDBL_MAX || r < -LDBL_MAX, 0)) RaiseFault(FaultKind::Overflow);
    return Ext(r);
  }

  long double v_;
};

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
