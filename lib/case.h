// The cases of the C API: a block of contiguous inputs at a time, from fresh states, the entries
// read as their texts are, in the units the options say.
#pragma once

#include <cstddef>

#include "lib/idcalc.h"

namespace idcalc::lib {

// The options the library knows.
inline constexpr unsigned kKnownOptions =
    IDCALC_PRESSURE_MMHG | IDCALC_RH_FRACTION | IDCALC_KG_PER_KG | IDCALC_RUSSIAN;

// The sane range of a pressure in each unit, both ends included.
inline constexpr double kLowestPa = 10000, kHighestPa = 10000000;
inline constexpr double kLowestMmHg = 75, kHighestMmHg = 1125;

// Calculates `n` cases whose inputs lie side by side into out[0] to out[n - 1], by the model's
// routine; a model that is none gives every case IDCALC_FAULT_MODEL. A kernel of a model that
// calculates a whole block at once goes in here. The caller has checked the options and holds a
// FloatingPointScope (core/floating_point_scope.h). Returns the number of cases that failed.
std::size_t CalculateBlock(int model, unsigned options, std::size_t n, const int* pair,
                           const double* first, const double* second, const double* pressure,
                           idcalc_result* out);

// Fills result as the failure `fault` with its message in the options' language.
void SetFailure(idcalc_result& result, int fault, unsigned options);

// The boxed text of a fault code in a language (static storage), or nullptr for no code.
const char* FaultBoxText(int fault, bool russian);

}  // namespace idcalc::lib
