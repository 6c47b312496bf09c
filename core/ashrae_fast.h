// The physical model's fast path: the state in binary64 with a proven bound on each value's error,
// rounded to four decimals only where that bound keeps the value clear of a rounding tie, one case
// at a time or eight at once.
#pragma once

#include <cstddef>

#include "core/ashrae_fast_case.h"

namespace idcalc::ashrae::fast {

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
