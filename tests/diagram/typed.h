// Test helpers: a pair typed into the calculator as texts, and a comparison of whole states.
#pragma once

#include <cstring>
#include <string>

#include "core/air_state.h"
#include "core/calculation.h"
#include "core/errors.h"
#include "core/number_text.h"

namespace idcalc::diagram {

// Runs the calculation window's path with the pair and barometric value as their texts, from a
// fresh state; false when the calculator refuses. airState holds the result.
inline bool Typed(int type, Fixed4 first, Fixed4 second, Fixed4 barInput) {
  airState = AirState{};
  airState.inputType = type;
  try {
    RunCalculation(type, Fixed4ToText(first), Fixed4ToText(second), Fixed4ToText(barInput));
    return true;
  } catch (const CalcError&) {
    return false;
  }
}

inline bool SameState(const AirState& a, const AirState& b) {
  const Fixed4 AirState::*fields[] = {
      &AirState::barInput,    &AirState::pressure,    &AirState::pressureFactor,
      &AirState::airTemp,     &AirState::moisture,    &AirState::enthalpy,
      &AirState::humidity,    &AirState::wetBulb,     &AirState::dewPoint,
      &AirState::satPressure, &AirState::airTempRed,  &AirState::moistureRed,
      &AirState::enthalpyRed, &AirState::humidityRed, &AirState::wetBulbRed,
      &AirState::dewPointRed};
  for (const auto f : fields)
    if (!(a.*f == b.*f)) return false;
  // The 80 value bits of the extended entries; the padding after them is not compared.
  return a.inputType == b.inputType && std::memcmp(&a.firstValue, &b.firstValue, 10) == 0 &&
         std::memcmp(&a.secondValue, &b.secondValue, 10) == 0 &&
         a.reportText.view() == b.reportText.view();
}

// A state with every field set to something no calculation leaves, for checking it is kept.
inline AirState MarkedState() {
  AirState s;
  s.inputType = 3;
  s.firstValue = 1.25L;
  s.secondValue = -7.5L;
  std::int64_t mark = 1234567;
  for (Fixed4* f :
       {&s.barInput, &s.pressure, &s.pressureFactor, &s.airTemp, &s.moisture, &s.enthalpy,
        &s.humidity, &s.wetBulb, &s.dewPoint, &s.satPressure, &s.airTempRed, &s.moistureRed,
        &s.enthalpyRed, &s.humidityRed, &s.wetBulbRed, &s.dewPointRed})
    f->raw = mark++;
  s.reportText.append("marked report\r");
  return s;
}

}  // namespace idcalc::diagram
