// The diagram's calculations: the core's mode routines on a borrowed airState, without exceptions.
#include "diagram/calculator.h"

#include "core/bands.h"
#include "core/calculation.h"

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

std::optional<Reading> Calculator::FromPair(int inputType, Fixed4 first, Fixed4 second,
                                            CalcFault* fault) const {
  if (inputType < kMoistureEnthalpy || inputType > kTempWetBulb) {
    if (fault) *fault = FaultOf(FaultKind::Invalid);
    return std::nullopt;
  }
  // Every mode routine writes each field before it reads it, so the scratch needs no reset; the
  // non-throwing run reports a refusal without an exception, and the diagram meets many at its
  // borders.
  AirState& s = airState;
  s.inputType = inputType;
  s.barInput = barInput_;
  s.*kFirstEntry[inputType - 1] = first;
  s.*kSecondEntry[inputType - 1] = second;
  CalcFault refusal{};
  if (!TryRunMode(inputType, refusal)) {
    if (fault) *fault = refusal;
    return std::nullopt;
  }
  return Reading{s.airTemp, s.moisture, s.enthalpy,   s.humidity,
                 s.wetBulb, s.dewPoint, s.satPressure};
}

std::optional<Reading> Calculator::FromMoistureEnthalpy(Fixed4 d, Fixed4 I) const {
  return FromPair(kMoistureEnthalpy, d, I);
}

std::optional<Reading> Calculator::FromTempEnthalpy(Fixed4 t, Fixed4 I) const {
  return FromPair(kTempEnthalpy, t, I);
}

std::optional<Reading> Calculator::FromTempMoisture(Fixed4 t, Fixed4 d) const {
  return FromPair(kTempMoisture, t, d);
}

}  // namespace idcalc::diagram
