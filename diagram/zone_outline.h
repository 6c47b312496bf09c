// The outline of a range of temperatures and relative humidities on the diagram, for a comfort
// zone's shaded region.
#pragma once

#include <vector>

#include "core/calculator.h"
#include "diagram/geometry.h"

namespace idcalc::diagram {

// The F = FMin curve from tMin to tMax, up the isotherm tMax, the F = FMax curve back to tMin and
// down its isotherm: every point the calculator's state on its curve (AtHumidity, as the diagram's
// F curves take them; F = 0 is d = 0), every 0.25 °C and at both ends. Points the calculator
// refuses are left out; nothing when fewer than three remain.
std::vector<Point> ZoneOutline(const Calculator& calc, Fixed4 tMin, Fixed4 tMax, Fixed4 FMin,
                               Fixed4 FMax);

}  // namespace idcalc::diagram
