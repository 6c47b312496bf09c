// Physical constants of the diagram relations, as the extended values nearest to their decimals.
#pragma once

namespace idcalc {

inline constexpr long double kPaPerMmHg = 133.322L;  // Pa per millimetre of mercury
inline constexpr long double kDryAirHeat = 1.005L;   // dry air, kJ/(kg·°C)
inline constexpr long double kVapourHeat = 0.0018L;  // water vapour, kJ/(g·°C)
inline constexpr long double kLatentHeat = 2.5L;     // vaporisation at 0 °C, kJ/g

}  // namespace idcalc
