// Lanes of binary64 for the physical model's fast path: one double, or a GCC vector of two (an SSE2
// register) or four (an AVX one), or eight as a pair of those (core/lane_pairs.h), with the few
// operations the kernel needs beyond + − × ÷.
#pragma once

#include <bit>
#include <cstdint>
#include <type_traits>

#include "core/lane_pairs.h"

// The vectors are passed only between inlined helpers: there is no call whose ABI could change
// with the target. No target here has FMA, so no product and sum are ever fused: the error bounds
// of core/binary64_math.h count every rounding.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace idcalc::lanes {

using F64x2 = double __attribute__((vector_size(16)));
using F64x4 = double __attribute__((vector_size(32)));
// The integers of a comparison's result (long under GCC, long long under Clang).
using I64x2 = decltype(F64x2{} < F64x2{});
using I64x4 = decltype(F64x4{} < F64x4{});
using U64x2 = std::uint64_t __attribute__((vector_size(16)));
using U64x4 = std::uint64_t __attribute__((vector_size(32)));

// Every helper is inlined into the one function that uses it, so that it is compiled for that
// function's target (core/ashrae_fast.cpp builds the kernel for more than one).
#define IDCALC_LANE [[gnu::always_inline]] inline

// For each lane type: its integers of the same width (Int, and Unsigned for logical shifts), its
// masks (all bits set in a true lane, none in a false one; bool for one lane) and its lane count.
template <class V>
struct Traits;
template <>
struct Traits<double> {
  using Int = std::int64_t;
  using Unsigned = std::uint64_t;
  using Mask = bool;
  static constexpr int kCount = 1;
};
template <>
struct Traits<std::int64_t> : Traits<double> {};
template <>
struct Traits<bool> : Traits<double> {};
template <>
struct Traits<F64x2> {
  using Int = I64x2;
  using Unsigned = U64x2;
  using Mask = I64x2;
  static constexpr int kCount = 2;
};
template <>
struct Traits<I64x2> : Traits<F64x2> {};
template <>
struct Traits<F64x4> {
  using Int = I64x4;
  using Unsigned = U64x4;
  using Mask = I64x4;
  static constexpr int kCount = 4;
};
template <>
struct Traits<I64x4> : Traits<F64x4> {};
using F64x8 = Pair<F64x4>;
using I64x8 = Pair<I64x4>;
template <>
struct Traits<F64x8> {
  using Int = I64x8;
  using Unsigned = Pair<U64x4>;
  using Mask = I64x8;
  static constexpr int kCount = 8;
};
template <>
struct Traits<I64x8> : Traits<F64x8> {};
using F64x2x2 = Pair<F64x2>;
using I64x2x2 = Pair<I64x2>;
template <>
struct Traits<F64x2x2> {
  using Int = I64x2x2;
  using Unsigned = Pair<U64x2>;
  using Mask = I64x2x2;
  static constexpr int kCount = 4;
};
template <>
struct Traits<I64x2x2> : Traits<F64x2x2> {};

template <class V>
using IntOf = typename Traits<V>::Int;
template <class V>
using MaskOf = typename Traits<V>::Mask;
template <class V>
inline constexpr int kCount = Traits<V>::kCount;

template <class V>
IDCALC_LANE V Splat(double c) {
  if constexpr (kCount<V> == 1)
    return c;
  else
    return V{} + c;
}

// The bits of each lane, and back.
template <class V>
IDCALC_LANE IntOf<V> Bits(V x) {
  if constexpr (kIsPair<V>)
    return {Bits(x.lo), Bits(x.hi)};
  else if constexpr (kCount<V> == 1)
    return std::bit_cast<std::int64_t>(x);
  else
    return reinterpret_cast<IntOf<V>>(x);
}
template <class I>
IDCALC_LANE auto FromBits(I i) {
  if constexpr (kIsPair<I>)
    return Pair<decltype(FromBits(i.lo))>{FromBits(i.lo), FromBits(i.hi)};
  else if constexpr (kCount<I> == 1)
    return std::bit_cast<double>(i);
  else if constexpr (kCount<I> == 2)
    return reinterpret_cast<F64x2>(i);
  else
    return reinterpret_cast<F64x4>(i);
}
template <class I>
IDCALC_LANE I ShiftRightLogical(I i, int n) {
  using U = typename Traits<I>::Unsigned;
  if constexpr (kIsPair<I>)
    return {ShiftRightLogical(i.lo, n), ShiftRightLogical(i.hi, n)};
  else if constexpr (kCount<I> == 1)
    return static_cast<I>(static_cast<U>(i) >> n);
  else
    return reinterpret_cast<I>(reinterpret_cast<U>(i) >> n);
}

// a in the lanes of m, b elsewhere: by the bits for vectors, which needs no 64-bit compare.
template <class V>
IDCALC_LANE V Select(MaskOf<V> m, V a, V b) {
  if constexpr (kIsPair<V>)
    return {Select(m.lo, a.lo, b.lo), Select(m.hi, a.hi, b.hi)};
  else if constexpr (kCount<V> == 1)
    return m ? a : b;
  else if constexpr (std::is_same_v<V, IntOf<V>>)
    return (a & m) | (b & ~m);
  else
    return FromBits((Bits(a) & m) | (Bits(b) & ~m));
}

// A mask of no lane.
template <class V>
IDCALC_LANE MaskOf<V> NoLane() {
  if constexpr (kCount<V> == 1)
    return false;
  else
    return MaskOf<V>{};
}

template <class M>
IDCALC_LANE M And(M a, M b) {
  if constexpr (kCount<M> == 1)
    return a && b;
  else
    return a & b;
}
template <class M>
IDCALC_LANE M Or(M a, M b) {
  if constexpr (kCount<M> == 1)
    return a || b;
  else
    return a | b;
}
template <class M>
IDCALC_LANE M Not(M a) {
  if constexpr (kCount<M> == 1)
    return !a;
  else
    return ~a;
}
template <class M>
IDCALC_LANE bool Any(M a) {
  if constexpr (kIsPair<M>) {
    return Any(a.lo | a.hi);
  } else if constexpr (kCount<M> == 1) {
    return a;
  } else {
    std::int64_t any = 0;
    for (int i = 0; i < kCount<M>; ++i) any |= a[i];
    return any != 0;
  }
}

template <class M>
IDCALC_LANE bool All(M a) {
  if constexpr (kIsPair<M>) {
    return All(a.lo & a.hi);
  } else if constexpr (kCount<M> == 1) {
    return a;
  } else {
    std::int64_t all = -1;
    for (int i = 0; i < kCount<M>; ++i) all &= a[i];
    return all != 0;
  }
}

template <class V>
IDCALC_LANE V Abs(V x) {
  if constexpr (kIsPair<V>)
    return {Abs(x.lo), Abs(x.hi)};
  else if constexpr (kCount<V> == 1)
    return __builtin_fabs(x);
  else
    return FromBits(Bits(x) & INT64_MAX);
}
template <class V>
IDCALC_LANE V Max(V a, V b) {
  if constexpr (kCount<V> == 1)
    return a > b ? a : b;
  else
    return Select<V>(a > b, a, b);
}
template <class V>
IDCALC_LANE V Min(V a, V b) {
  if constexpr (kCount<V> == 1)
    return a < b ? a : b;
  else
    return Select<V>(a < b, a, b);
}
// The correctly rounded square root of each lane (0 for a negative one).
template <class V>
IDCALC_LANE V Sqrt(V x) {
  if constexpr (kIsPair<V>) {
    return {Sqrt(x.lo), Sqrt(x.hi)};
  } else if constexpr (kCount<V> == 1) {
    return x > 0 ? __builtin_sqrt(x) : 0;
  } else {
    V r;
    for (int i = 0; i < kCount<V>; ++i) r[i] = x[i] > 0 ? __builtin_sqrt(x[i]) : 0;
    return r;
  }
}

// 1.5 · 2^52: adding it to a double of magnitude below 2^51 leaves the integer nearest to it (ties
// to even, the default rounding) in the low bits of the sum.
inline constexpr double kShifter = 0x1.8p52;

// The integer nearest to x, as a double, for |x| < 2^51.
template <class V>
IDCALC_LANE V RoundToIntegral(V x) {
  return (x + kShifter) - kShifter;
}

// The exact double of an integer of magnitude below 2^51.
template <class V>
IDCALC_LANE V IntToDouble(IntOf<V> i) {
  return FromBits(i + Bits(kShifter)) - kShifter;
}

}  // namespace idcalc::lanes
