// The barometric pressure of the standard atmosphere at a site's altitude.
#pragma once

#include <cstdint>
#include <optional>

#include "core/fixed4.h"

namespace idcalc {

// The heights the relation is taken for, metres as raws: from −500 m (below the lowest shores on
// land) to 11 000 m, the top of the standard atmosphere's troposphere that the relation models.
inline constexpr std::int64_t kLowestAltitudeRaw = -5000000;
inline constexpr std::int64_t kHighestAltitudeRaw = 110000000;

// p = 101.325·(1 − 2.25577·10⁻⁵·Z)^5.2559 kPa at the altitude Z in m (ASHRAE Handbook—
// Fundamentals 2017, SI, ch. 1 "Psychrometrics", eq. 3), in Pa as an entered pressure is stored
// (four decimals, the core's rounding): 101325 at Z = 0. Nothing outside the heights above.
std::optional<Fixed4> PressureFromAltitude(Fixed4 altitude);

}  // namespace idcalc
