// The diagram's calculations: the mode routines of input types 1, 2 and 4 on a borrowed airState.
#include "diagram/calculator.h"

#include "core/bands.h"
#include "core/errors.h"
#include "core/modes.h"

namespace idcalc::diagram {

Calculator::Calculator(Fixed4 barInput) : saved_(airState), barInput_(barInput) {
  airState.barInput = barInput;
  airState.pressure = Fixed4{};
  airState.pressureFactor = Fixed4{};
  try {
    ComputePressureFactor();
  } catch (const CalcError&) {
    // Storing the pressure can only fault on entries no calculation accepts; the diagram then has
    // no factor and every point is refused.
  }
  pressure_ = airState.pressure;
  pressureFactor_ = airState.pressureFactor;
}

Calculator::~Calculator() {
  airState = saved_;
}

std::optional<Reading> Calculator::Run(void (*routine)()) const {
  // Every mode routine writes each field before it reads it, so the scratch needs no reset.
  AirState& s = airState;
  s.barInput = barInput_;
  try {
    routine();
  } catch (const CalcError&) {
    return std::nullopt;
  }
  return Reading{s.airTemp, s.moisture, s.enthalpy,   s.humidity,
                 s.wetBulb, s.dewPoint, s.satPressure};
}

std::optional<Reading> Calculator::FromMoistureEnthalpy(Fixed4 d, Fixed4 I) const {
  airState.inputType = kMoistureEnthalpy;
  airState.moisture = d;
  airState.enthalpy = I;
  return Run(CalcFromMoistureEnthalpy);
}

std::optional<Reading> Calculator::FromTempEnthalpy(Fixed4 t, Fixed4 I) const {
  airState.inputType = kTempEnthalpy;
  airState.airTemp = t;
  airState.enthalpy = I;
  return Run(CalcFromTempEnthalpy);
}

std::optional<Reading> Calculator::FromTempMoisture(Fixed4 t, Fixed4 d) const {
  airState.inputType = kTempMoisture;
  airState.airTemp = t;
  airState.moisture = d;
  return Run(CalcFromTempMoisture);
}

}  // namespace idcalc::diagram
