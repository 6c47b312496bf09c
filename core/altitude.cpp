// The standard atmosphere's pressure from a height, in extended arithmetic.
#include "core/altitude.h"

#include <cmath>

#include "core/extended.h"

namespace idcalc {

std::optional<Fixed4> PressureFromAltitude(Fixed4 altitude) {
  if (altitude.raw < kLowestAltitudeRaw || altitude.raw > kHighestAltitudeRaw) return std::nullopt;
  const long double z = static_cast<long double>(altitude.raw) / 10000;
  const long double pascals = 101325.0L * std::pow(1.0L - 2.25577e-5L * z, 5.2559L);
  Fixed4 p;
  Store(p, Ext(pascals * 10000));
  return p;
}

}  // namespace idcalc
