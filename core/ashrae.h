// The physical model ("ASHRAE"): moist air by the perfect-gas relations of ASHRAE Handbook—
// Fundamentals 2017 SI, chapter 1, on an explicit state, evaluated in extended precision.
#pragma once

#include <cstddef>

#include "core/errors.h"
#include "core/fixed4.h"

namespace idcalc::ashrae {

// One calculated state, every value the formula's value rounded to four decimals (ties to even),
// in the units of the I-d diagram: °C, g/kg, kJ/kg of dry air, %, Pa.
//
// - Saturation pressure over ice below 0.01 °C (eq. 5) and over water from 0.01 °C on (eq. 6).
// - Wet bulb: eq. 33 (water on the bulb) for t* > 0 °C, eq. 35 (ice) for t* ≤ 0 °C. Near 0 °C
//   the two overlap: a state that has a water-bulb root (eq. 33) is given that one, the ice-bulb
//   root (eq. 35) only where there is none. An entered wet bulb (input type 5) may be either: a
//   reading below 0 °C is taken as an ice bulb's.
// - Dew point: over water when it lies at or above 0.01 °C, the frost point over ice below.
// - Dry air (d = 0, F = 0) has every value but a dew point: hasDewPoint is false and dewPoint 0.
//   So has air whose frost point lies below −100 °C, where eq. 5 ends.
// - Fog (input type 1 beyond saturation, when asked for): the temperature of the fog isotherm
//   with liquid water at every temperature, also below 0 °C (no ice fog):
//   h = hs(t) + (W − Ws(t))·4.186·t. d and I stay as entered (d counts the liquid water), F is
//   100, wet bulb and dew point are t, the vapour pressure is pws(t); fog is true.
// - Accuracy: the wet bulb and dew point are solved to an estimated 1e-14 K, and every result is
//   the formula's value rounded to four decimals; values rational in the entries (t of type 1,
//   d of type 2, h, pw) are rounded exactly, ties to even. Near the boiling point d and I are
//   ill-conditioned (W has the factor 1 / (p − pw)): where pw lies within a part in 10⁴ of p
//   their last digits carry the extended precision's error times p / (p − pw).
// - Domain: t from −100 to +100 °C; a wet bulb down to −100 °C (at t = −100 °C a few
//   hundred-thousandths of a kelvin below it, which round to −100); any pressure above 0 at which
//   the state exists.
struct State {
  Fixed4 barInput;        // barometric value as entered: Pa, or mmHg below 1200
  Fixed4 pressure;        // barometric pressure, Pa
  Fixed4 airTemp;         // t, °C
  Fixed4 moisture;        // d, g of water per kg of dry air
  Fixed4 enthalpy;        // I, kJ/kg of dry air
  Fixed4 humidity;        // F, %
  Fixed4 wetBulb;         // thermodynamic wet-bulb temperature, °C
  Fixed4 dewPoint;        // dew point (frost point below 0.01 °C), °C; 0 without one
  Fixed4 satPressure;     // saturation pressure at t, Pa
  Fixed4 vapourPressure;  // partial pressure of the water vapour, Pa
  bool hasDewPoint = true;
  bool fog = false;
};

// Calculates the state of the input pair (1: d and I; 2: t and I; 3: t and F; 4: t and d; 5: t
// and the wet bulb), the entries as the calculator stores them, at the barometric entry (1200
// and above in pascals, below in millimetres of mercury, × 133.322 Pa, rounded as the tables do).
// An entry is taken exactly as given and returned as it is. Returns false with the refusal in
// `fault` (FaultKind::OutOfDiagram and a message naming the quantity; Invalid for an input type
// outside 1 to 5); `out` then holds only barInput (and pressure, once known). allowFog: input
// type 1 beyond saturation gives fog instead of a refusal. Touches no process-wide state.
//
// A state is calculated first in binary64 (core/ashrae_fast.h), each value with a proven bound of
// its error, and rounded there only where the bound keeps it clear of a rounding tie; any case
// the fast path cannot vouch for, to the last digit, is calculated in extended precision as
// TryCalculateExtended does. The two give the same result on every input.
//
// With Values::Plane only the state's plane is calculated, what the diagram's lines are made of:
// every value but the wet bulb and the dew point, which are 0 (an entered wet bulb as entered)
// with hasDewPoint false, or t in fog. It refuses exactly what the whole calculation refuses.
enum class Values { All, Plane };
bool TryCalculate(int inputType, Fixed4 first, Fixed4 second, Fixed4 barInput, State& out,
                  CalcFault& fault, bool allowFog = false, Values values = Values::All);

// The same in extended precision alone.
bool TryCalculateExtended(int inputType, Fixed4 first, Fixed4 second, Fixed4 barInput, State& out,
                          CalcFault& fault, bool allowFog = false, Values values = Values::All);

// Many cases at once, without fog: the fast path on eight lanes (AVX2) or four (SSE2) where the
// processor has them. Each outcome is what TryCalculate gives for its request.
struct Request {
  int inputType = 0;
  Fixed4 first, second, barInput;
};
struct Outcome {
  bool ok = false;
  State state;
  CalcFault fault;  // when not ok
};
void TryCalculateMany(const Request* requests, std::size_t count, Outcome* outcomes);

}  // namespace idcalc::ashrae
