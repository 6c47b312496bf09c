// The fast path's case and result: what its kernels (core/ashrae_fast_kernel.h) take and give.
#pragma once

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

}  // namespace idcalc::ashrae::fast
