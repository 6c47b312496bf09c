// The calculated state on the diagram: its point and the construction lines to its dew point and
// wet-bulb temperature.
#pragma once

#include <optional>

#include "core/air_state.h"
#include "core/calculator.h"
#include "diagram/geometry.h"

namespace idcalc::diagram {

struct StatePoint {
  int inputType = 0;
  Point at;  // t, d and I of the calculation: the point sits at its (d, I)
  Fixed4 F, wetBulb, dewPoint;
  // Beyond the saturation curve: the calculation's F, or the F that the diagram's relations give
  // at (d, I), is above 100 %.
  bool beyondSaturation = false;
  // Whether the model means the wet-bulb temperature and the dew point (core/model.h Gives): the
  // table model gives none below 0 °C, and none that lies above the air temperature; dry air
  // (dryAir) has no dew point.
  bool hasWetBulb = true, hasDewPoint = true;
  bool dryAir = false;
  // Down d = const to t = the dew point (input type 4 with the dew point and d), and along
  // I = const to t = the wet-bulb temperature (input type 2 with it and I); nothing where the
  // model gives no such temperature or the calculator refuses the pair. In the physical model a
  // pair a hair beyond the saturation curve (the rounded dew point; a wet bulb with ice on the
  // bulb, which eq. 35 puts in the fog along I = const) ends the line where it meets the curve.
  std::optional<Point> dewPointEnd;
  std::optional<Point> wetBulbEnd;
  // The table model's dew point need not lie on its own saturation curve (its enthalpy lines and
  // its saturation pressure disagree): how far, in K, the dew point's end lies above (+) or
  // below (−, in the fog) the curve's temperature at the state's d, when it is not on it.
  std::optional<Fixed4> dewPointOffCurve;
};

// The state point of the calculation that left `calculated`, on the diagram `g` (whose pressure
// is the calculation's). Leaves airState as it was.
StatePoint BuildStatePoint(const Geometry& g, const AirState& calculated);
// The same for a calculation of either model that gave `calculated` from a pair of `inputType`.
StatePoint BuildStatePoint(const Geometry& g, int inputType, const Reading& calculated);

// What the calculator gives at (d, I) on the diagram (input type 1), or nothing outside it: d below
// 0 or above the diagram's largest, t outside the diagram's temperatures, I above its highest, or
// a pair the calculator refuses. Leaves airState as it was.
std::optional<Reading> ReadAt(const Geometry& g, Fixed4 d, Fixed4 I);

}  // namespace idcalc::diagram
