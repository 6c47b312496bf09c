// Fixed4: the four-decimal fixed-point number in which every quantity of the calculation is held.
#pragma once

#include <cstdint>

namespace idcalc {

// A signed 64-bit raw value standing for raw / 10000; no other scale occurs in the core.
struct Fixed4 {
  std::int64_t raw = 0;

  friend constexpr bool operator==(Fixed4, Fixed4) = default;
};

}  // namespace idcalc
