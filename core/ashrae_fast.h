// The physical model's fast path: the state in binary64 with a proven bound on each value's error,
// rounded to four decimals only where that bound keeps the value clear of a rounding tie, one case
// at a time or eight at once.
#pragma once

#include <cstddef>
#include <cstdint>

namespace idcalc::ashrae::fast {

// One case: the input type (1 to 5) and the Fixed4 raws (value × 10⁴) of its two entries and of
// the barometric pressure in pascals (the entry converted from mmHg already).
struct Case {
  std::int64_t first = 0;
  std::int64_t second = 0;
  std::int64_t pressure = 0;
  int inputType = 0;
};

// Its state as raws, the fields of ashrae::State. ok is false where the fast path does not vouch
// for every digit: a value within its error bound of a rounding tie, a decision (a branch of the
// formulas, a refusal) within the bound of its threshold, a search that did not settle, fog, a
// refusal, or an entry beyond the ranges below. Such a case is the extended path's to calculate.
struct Result {
  std::int64_t airTemp = 0;
  std::int64_t moisture = 0;
  std::int64_t enthalpy = 0;
  std::int64_t humidity = 0;
  std::int64_t wetBulb = 0;
  std::int64_t dewPoint = 0;
  std::int64_t satPressure = 0;
  std::int64_t vapourPressure = 0;
  bool hasDewPoint = false;
  bool ok = false;
};

// One case, on scalars. Entries beyond ±2^34 raw (±1.7 million) and pressures beyond 2^50 raw are
// left to the extended path. With `plane`, only the state's plane: no dew point (hasDewPoint
// false, 0) and no wet bulb (0, or the entered one).
void Calculate(const Case& c, Result& r, bool plane = false);

// The kernels: one case at a time, four lanes as two SSE2 registers (any x86-64), eight as two
// AVX registers (AVX2).
enum class Kernel { Scalar, Sse2, Avx2 };

// The fastest kernel this processor runs (decided once, at the first call).
Kernel FastestKernel();

// `count` cases by the given kernel (the fastest by default; Avx2 only where the processor has
// it). Every result a kernel vouches for (ok) is the same: the extended path's. Lanes take as many
// Newton steps as the slowest of their block, so now and then one kernel vouches for a case that
// another leaves to the extended path.
void CalculateMany(const Case* cases, std::size_t count, Result* results);
void CalculateMany(const Case* cases, std::size_t count, Result* results, Kernel kernel);

}  // namespace idcalc::ashrae::fast
