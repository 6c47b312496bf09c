// 80-bit extended arithmetic of the formulas: every operation is rounded once and faults where it
// happens, reported through the calling thread's fault slot or raised.
#pragma once

#include <cassert>
#include <cfloat>
#include <cstdint>

#include "core/errors.h"
#include "core/fixed4.h"

namespace idcalc {

// The calling thread's fault slot. The checked operation that faults fills it, and the Try
// routines, which then return false, leave it for their caller; nothing throws on the way.
extern constinit thread_local CalcFault threadFault;
// Set by a division that faults, cleared by the store that fails on its result: a division by
// zero yields a NaN, which no comparison passes and no store keeps, so the formula runs on to its
// store, and that store fails with the division's kind, as the first fault of the formula.
extern constinit thread_local bool divisionFaultPending;

inline bool BeyondExtended(long double r) {
  return r > LDBL_MAX || r < -LDBL_MAX;
}

// Notes the fault of dividing `dividend` by zero (unless one is pending) and returns the NaN.
long double DivisionFault(long double dividend);
// Fills the slot for a store that cannot keep its value: the pending division's fault, or an
// invalid operation. Returns false.
bool StoreFault();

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
    if (__builtin_expect(b.v_ == 0, 0)) return Ext(DivisionFault(a.v_));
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

// Rounds to the nearest integer, ties to even, by the x87 store under the default control word,
// straight into `out`. The stores and the operations are always inlined: the formulas are made of
// them, and whether the link-time inliner takes them depends on everything else the tools link.
[[gnu::always_inline]] inline void RoundToInt64(long double v, std::int64_t& out) {
  __asm__("fistpll %0" : "=m"(out) : "t"(v) : "st");
}

// [dst] := R(e). A value whose rounding leaves the 64-bit range (a NaN included) is an invalid
// operation, or the fault of the division it came from; dst is then unchanged and the slot says
// which.
[[gnu::always_inline]] inline bool TryStore(Fixed4& dst, Ext e) {
  const long double v = e.value();
  if (__builtin_expect(!(v >= -0x1p63L && v < 0x1p63L - 0.5L), 0)) return StoreFault();
  RoundToInt64(v, dst.raw);
  return true;
}

// As TryStore, raising the fault.
inline void Store(Fixed4& dst, Ext e) {
  if (!TryStore(dst, e)) RaiseFault(threadFault);
}

// [dst] := R(value × 10000) for an entry converted from text, which may lie anywhere in the
// extended range: its product is the one of the core that can overflow.
[[gnu::always_inline]] inline bool TryStoreEntry(Fixed4& dst, long double value) {
  const long double r = value * 10000;
  if (__builtin_expect(BeyondExtended(r), 0)) {
    threadFault = FaultOf(FaultKind::Overflow);
    return false;
  }
  return TryStore(dst, r);
}

// value × 10000 for an entry, raising the overflow.
inline Ext ScaleEntry(long double value) {
  const long double r = value * 10000;
  if (__builtin_expect(BeyondExtended(r), 0)) RaiseFault(FaultKind::Overflow);
  return Ext(r);
}

// Puts the x87 unit into the arithmetic the core is defined on: 64-bit significand, round to
// nearest with ties to even, exceptions masked (the core tests each operation itself).
void InitFloatingPoint();

}  // namespace idcalc
