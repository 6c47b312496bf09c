// The mode routines: each turns the entered pair and pressure into all six air parameters, step
// by step in a fixed order, since later steps read what earlier ones stored.
#include "core/modes.h"

#include "core/air_state.h"
#include "core/bands.h"
#include "core/constants.h"
#include "core/extended.h"

namespace idcalc {
namespace {

// [x] := R([x] / k × 10000): a quantity referred to the standard pressure.
void Reduce(Fixed4& dst, Fixed4 x) {
  Store(dst, Ext(x) / airState.pressureFactor * 10000);
}
// [x] := R([red] × k / 10000): back to the actual pressure.
void Restore(Fixed4& dst, Fixed4 reduced) {
  Store(dst, Ext(reduced) * airState.pressureFactor / 10000);
}

// I × 10000 from t and d: I = 1.005·t + (2.5 + 0.0018·t)·d.
Ext EnthalpyRaw(Fixed4 t, Fixed4 d) {
  return (Ext(kDryAirHeat) * t * 10000 + (Ext(kVapourHeat) * t + 25000) * d) / 10000;
}

}  // namespace

void CompleteState() {
  AirState& s = airState;
  Reduce(s.moistureRed, s.moisture);
  Reduce(s.airTempRed, s.airTemp);
  Reduce(s.enthalpyRed, s.enthalpy);
  // F = 100 · 101325 · d / ((623 + d) · ps), at the standard pressure.
  Store(s.humidityRed, Ext(10132500) * s.moistureRed /
                           ((Ext(s.moistureRed) + 6230000) * s.satPressure) * 100000000);
  ComputeWetBulbDewPoint();
  Restore(s.moisture, s.moistureRed);
  Restore(s.wetBulb, s.wetBulbRed);
  Restore(s.dewPoint, s.dewPointRed);
  Restore(s.airTemp, s.airTempRed);
  Restore(s.enthalpy, s.enthalpyRed);
  Store(s.humidity, Ext(s.humidityRed) * s.pressure / 101325 / 10000);
}

void CalcFromMoistureEnthalpy() {
  AirState& s = airState;
  ComputePressureFactor();
  // t = (I - 2.5·d) / (1.005 + 0.0018·d)
  Store(s.airTemp, (Ext(s.enthalpy) - Ext(kLatentHeat) * s.moisture) /
                       (Ext(kVapourHeat) * s.moisture + 10050) * 10000);
  ComputeSatPressure();
  CompleteState();
}

void CalcFromTempEnthalpy() {
  AirState& s = airState;
  // d = (I - 1.005·t) / (2.5 + 0.0018·t)
  Store(s.moisture, (Ext(s.enthalpy) - Ext(kDryAirHeat) * s.airTemp) /
                        (Ext(kVapourHeat) * s.airTemp + 25000) * 10000);
  ComputePressureFactor();
  ComputeSatPressure();
  CompleteState();
}

void CalcFromTempMoisture() {
  AirState& s = airState;
  Store(s.enthalpy, EnthalpyRaw(s.airTemp, s.moisture));
  ComputePressureFactor();
  ComputeSatPressure();
  CompleteState();
}

void CalcFromTempHumidity() {
  AirState& s = airState;
  ComputePressureFactor();
  // airTemp holds the reduced temperature until it is restored below; the saturation pressure
  // divides it by the factor once more.
  Reduce(s.airTemp, s.airTemp);
  ComputeSatPressure();
  Store(s.humidityRed, Ext(s.humidity) * 101325 / s.pressure * 10000);
  // d = 623 / (100 · 101325 / (F·ps) - 1)
  Store(s.moistureRed,
        Ext(623) / (Ext(10132500) / (Ext(s.humidityRed) * s.satPressure) * 100000000 - 1) * 10000);
  Store(s.enthalpyRed, EnthalpyRaw(s.airTemp, s.moistureRed));
  ComputeWetBulbDewPoint();
  Restore(s.moisture, s.moistureRed);
  Restore(s.airTemp, s.airTemp);
  Restore(s.enthalpy, s.enthalpyRed);
  Restore(s.wetBulb, s.wetBulbRed);
  Restore(s.dewPoint, s.dewPointRed);
}

void CalcFromTempWetBulb() {
  AirState& s = airState;
  ComputePressureFactor();
  Reduce(s.airTemp, s.airTemp);  // reduced until restored below
  Reduce(s.wetBulbRed, s.wetBulb);
  ComputeSatPressure();
  const EnthalpyBand& row = WetBulbBandLookup();
  // d = (I - 1.005·t) / (2.5 + 0.0018·t)
  Store(s.moistureRed, (Ext(s.enthalpyRed) * 10000 - Ext(10050) * s.airTemp) /
                           (Ext(kVapourHeat) * s.airTemp + 25000));
  ComputeDewPointOnBand(row);
  Store(s.humidityRed, Ext(100) * s.moistureRed * 101325 /
                           ((Ext(s.moistureRed) + 6230000) * s.satPressure) * 100000000);
  Store(s.humidity, Ext(s.humidityRed) * s.pressure / 101325 / 10000);
  Restore(s.moisture, s.moistureRed);
  Restore(s.airTemp, s.airTemp);
  Restore(s.enthalpy, s.enthalpyRed);
  Restore(s.wetBulb, s.wetBulbRed);
  Restore(s.dewPoint, s.dewPointRed);
}

ModeRoutine ModeRoutineFor(int inputType) {
  switch (inputType) {
    case kMoistureEnthalpy:
      return CalcFromMoistureEnthalpy;
    case kTempEnthalpy:
      return CalcFromTempEnthalpy;
    case kTempHumidity:
      return CalcFromTempHumidity;
    case kTempMoisture:
      return CalcFromTempMoisture;
    case kTempWetBulb:
      return CalcFromTempWetBulb;
    default:
      return nullptr;
  }
}

}  // namespace idcalc
