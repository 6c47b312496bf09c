// AirState: the one process-wide record that every routine of the calculation reads and writes.
#pragma once

#include <string_view>

#include "core/fixed4.h"
#include "core/short_text.h"

namespace idcalc {

// The kind of input pair the user chose.
enum InputType : int {
  kMoistureEnthalpy = 1,  // d, g/kg and I, kJ/kg
  kTempEnthalpy = 2,      // t, °C and I, kJ/kg
  kTempHumidity = 3,      // t, °C and F, %
  kTempMoisture = 4,      // t, °C and d, g/kg
  kTempWetBulb = 5,       // t, °C and wet-bulb t, °C
};

// Whether `inputType` is one of the five: the one check of an input type's range.
constexpr bool IsInputType(int inputType) {
  return inputType >= kMoistureEnthalpy && inputType <= kTempWetBulb;
}

// What the tools say of a TYPE that is none of the five (a literal, so its data() ends in a NUL).
inline constexpr std::string_view kInputTypeMessage = "TYPE must be one of 1 to 5";

// Reduced quantities are divided by the pressure factor (humidity referred to 101325 Pa); the
// diagram relations work on them and the results are multiplied back.
struct AirState {
  int inputType = 0;            // current InputType, written by the chooser window
  long double firstValue = 0;   // first entry as converted, before scaling
  long double secondValue = 0;  // second entry as converted
  Fixed4 barInput;              // barometric value as entered: Pa, or mmHg below 1200
  Fixed4 pressure;              // barometric pressure, Pa
  Fixed4 pressureFactor;        // k = (P - 75) / 101250
  Fixed4 airTemp;               // t, °C
  Fixed4 moisture;              // d, g of water per kg of dry air
  Fixed4 enthalpy;              // I, kJ/kg
  Fixed4 humidity;              // F, %
  Fixed4 wetBulb;               // wet-bulb temperature, °C
  Fixed4 dewPoint;              // dew point, °C
  Fixed4 satPressure;           // saturation vapour pressure, Pa
  Fixed4 airTempRed;
  Fixed4 moistureRed;
  Fixed4 enthalpyRed;
  Fixed4 humidityRed;  // F referred to 101325 Pa
  Fixed4 wetBulbRed;
  Fixed4 dewPointRed;
  ReportText reportText;  // the four-line report
};

// Where a calculation stores the two entries of each input type (1 to 5, at index type - 1): the
// first value, then the second.
inline constexpr Fixed4 AirState::*kFirstEntry[] = {&AirState::moisture, &AirState::airTemp,
                                                    &AirState::airTemp, &AirState::airTemp,
                                                    &AirState::airTemp};
inline constexpr Fixed4 AirState::*kSecondEntry[] = {&AirState::enthalpy, &AirState::enthalpy,
                                                     &AirState::humidity, &AirState::moisture,
                                                     &AirState::wetBulb};

// Lives for the whole run and is never reset: a calculation overwrites only what its mode writes.
// One per thread: the GUI thread, the only one that calculates in the program, sees exactly one
// state for the whole run, as ever; each thread of a threaded batch calculates on its own.
// Constant-initialised, so reaching it costs no initialisation check.
extern constinit thread_local AirState airState;

}  // namespace idcalc
