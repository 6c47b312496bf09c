// Calculations for the diagram, run by the core's own routines on a state the calculation window
// never sees.
#pragma once

#include <optional>

#include "core/air_state.h"
#include "core/errors.h"
#include "core/fixed4.h"

namespace idcalc::diagram {

// What a calculation gives: the six results the calculator shows, and the saturation pressure.
struct Reading {
  Fixed4 t, d, I, F, wetBulb, dewPoint;
  Fixed4 satPressure;
};

// Runs calculations at one barometric value, each from its pair exactly as typing the pair's
// texts would store it: the diagram's lines by input types 1, 2 and 4 (the relations that apply
// the pressure factor once), a chain's given states by any input type. While a
// Calculator lives, airState is its scratch; its destructor puts back every field the calculation
// window left, so the window's state is untouched.
class Calculator {
 public:
  explicit Calculator(Fixed4 barInput);
  ~Calculator();
  Calculator(const Calculator&) = delete;
  Calculator& operator=(const Calculator&) = delete;

  Fixed4 barInput() const { return barInput_; }
  Fixed4 pressure() const { return pressure_; }
  Fixed4 pressureFactor() const { return pressureFactor_; }

  // Each returns nothing when the calculator refuses the pair (a point past a band table, a
  // fault of the arithmetic).
  std::optional<Reading> FromMoistureEnthalpy(Fixed4 d, Fixed4 I) const;  // input type 1
  std::optional<Reading> FromTempEnthalpy(Fixed4 t, Fixed4 I) const;      // input type 2
  std::optional<Reading> FromTempMoisture(Fixed4 t, Fixed4 d) const;      // input type 4
  // Any input type 1 to 5; a refusal's fault goes to `fault` when given.
  std::optional<Reading> FromPair(int inputType, Fixed4 first, Fixed4 second,
                                  CalcFault* fault = nullptr) const;

 private:
  AirState saved_;
  Fixed4 barInput_, pressure_, pressureFactor_;
};

}  // namespace idcalc::diagram
