// The diagram's calculations: the mode routines of input types 1, 2 and 4 on a borrowed airState.
#include "diagram/calculator.h"

#include "core/bands.h"
#include "core/modes.h"

namespace idcalc::diagram {

Calculator::Calculator(Fixed4 barInput) : saved_(airState), barInput_(barInput) {
  airState.barInput = barInput;
  airState.pressure = Fixed4{};
  airState.pressureFactor = Fixed4{};
  // Storing the pressure can only fault on entries no calculation accepts; the diagram then has
  // no factor and every point is refused.
  TryComputePressureFactor();
  pressure_ = airState.pressure;
  pressureFactor_ = airState.pressureFactor;
}

Calculator::~Calculator() {
  airState = saved_;
}

std::optional<Reading> Calculator::Run(bool (*routine)()) const {
  // Every mode routine writes each field before it reads it, so the scratch needs no reset. The
  // routines' Try forms report a refusal without an exception: the diagram meets many at its
  // borders.
  AirState& s = airState;
  s.barInput = barInput_;
  if (!routine()) return std::nullopt;
  return Reading{s.airTemp, s.moisture, s.enthalpy,   s.humidity,
                 s.wetBulb, s.dewPoint, s.satPressure};
}

std::optional<Reading> Calculator::FromMoistureEnthalpy(Fixed4 d, Fixed4 I) const {
  airState.inputType = kMoistureEnthalpy;
  airState.moisture = d;
  airState.enthalpy = I;
  return Run(TryCalcFromMoistureEnthalpy);
}

std::optional<Reading> Calculator::FromTempEnthalpy(Fixed4 t, Fixed4 I) const {
  airState.inputType = kTempEnthalpy;
  airState.airTemp = t;
  airState.enthalpy = I;
  return Run(TryCalcFromTempEnthalpy);
}

std::optional<Reading> Calculator::FromTempMoisture(Fixed4 t, Fixed4 d) const {
  airState.inputType = kTempMoisture;
  airState.airTemp = t;
  airState.moisture = d;
  return Run(TryCalcFromTempMoisture);
}

}  // namespace idcalc::diagram
