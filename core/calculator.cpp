// Calculations on a state of their own, by the model's calculation without exceptions.
#include "core/calculator.h"

#include "core/air_state.h"
#include "core/band_routines.h"

namespace idcalc {

Calculator::Calculator(Fixed4 barInput, Model model, Detail detail)
    : model_(model),
      barInput_(barInput),
      calculate_(detail == Detail::Plane && model->calculatePlane != nullptr ? model->calculatePlane
                                                                             : model->calculate) {
  // Storing the pressure can only fault on entries no calculation accepts; the calculator then
  // has no factor and every pair is refused.
  AirState s;
  s.barInput = barInput;
  steps::ComputePressureFactor(s);
  pressure_ = s.pressure;
  pressureFactor_ = model->reducesByFactor ? s.pressureFactor : Fixed4{10000};
}

std::optional<Reading> Calculator::FromPair(int inputType, Fixed4 first, Fixed4 second,
                                            CalcFault* fault) const {
  CalcFault refusal = FaultOf(FaultKind::Invalid);
  ModelState out;
  if (IsInputType(inputType)) {
    AirState s;
    s.inputType = inputType;
    s.barInput = barInput_;
    s.*kFirstEntry[inputType - 1] = first;
    s.*kSecondEntry[inputType - 1] = second;
    if (calculate_(s, inputType, true, out, refusal)) return ReadingOf(out);
  }
  if (fault) *fault = refusal;
  return std::nullopt;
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

}  // namespace idcalc
