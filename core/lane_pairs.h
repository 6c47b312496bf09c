// Eight lanes as two vectors of four: every operation done on both halves, one after the other, so
// that the processor overlaps two independent chains of the kernel (its Newton steps wait on
// their own results) where one vector alone would leave its units idle.
#pragma once

#include <cstdint>
#include <type_traits>

// As in core/lanes.h: the vectors pass only between inlined helpers.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace idcalc::lanes {

template <class V>
struct Pair {
  V lo, hi;
  static constexpr int kHalf = sizeof(V) / sizeof(std::int64_t);
  auto operator[](int i) const { return i < kHalf ? lo[i] : hi[i - kHalf]; }
  template <class T>
  void set(int i, T x) {
    if (i < kHalf)
      lo[i] = x;
    else
      hi[i - kHalf] = x;
  }
};

template <class T>
inline constexpr bool kIsPair = false;
template <class V>
inline constexpr bool kIsPair<Pair<V>> = true;

// Both halves, with a pair or a scalar on either side.
template <class A>
[[gnu::always_inline]] inline auto LoOf(const A& a) {
  if constexpr (kIsPair<A>)
    return a.lo;
  else
    return a;
}
template <class A>
[[gnu::always_inline]] inline auto HiOf(const A& a) {
  if constexpr (kIsPair<A>)
    return a.hi;
  else
    return a;
}

#define IDCALC_PAIR_BINARY(op)                                                                    \
  template <class A, class B>                                                                     \
  requires(kIsPair<A> || kIsPair<B>) [[gnu::always_inline]] inline auto operator op(const A& a,   \
                                                                                    const B& b) { \
    using H = decltype(LoOf(a) op LoOf(b));                                                       \
    return Pair<H>{LoOf(a) op LoOf(b), HiOf(a) op HiOf(b)};                                       \
  }
IDCALC_PAIR_BINARY(+)
IDCALC_PAIR_BINARY(-)
IDCALC_PAIR_BINARY(*)
IDCALC_PAIR_BINARY(/)
IDCALC_PAIR_BINARY(&)
IDCALC_PAIR_BINARY(|)
IDCALC_PAIR_BINARY(^)
IDCALC_PAIR_BINARY(<<)
IDCALC_PAIR_BINARY(>>)
IDCALC_PAIR_BINARY(<)
IDCALC_PAIR_BINARY(<=)
IDCALC_PAIR_BINARY(>)
IDCALC_PAIR_BINARY(>=)
IDCALC_PAIR_BINARY(==)
IDCALC_PAIR_BINARY(!=)
#undef IDCALC_PAIR_BINARY

template <class V>
[[gnu::always_inline]] inline Pair<V> operator-(const Pair<V>& a) {
  return {-a.lo, -a.hi};
}
template <class V>
[[gnu::always_inline]] inline Pair<V> operator~(const Pair<V>& a) {
  return {~a.lo, ~a.hi};
}

}  // namespace idcalc::lanes
