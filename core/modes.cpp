// The mode routines: each turns the entered pair and pressure into all six air parameters, step
// by step in a fixed order, since later steps read what earlier ones stored. Each step is a
// condition of one && chain, so the first step that faults ends the routine and stores nothing
// after it.
#include "core/modes.h"

#include "core/air_state.h"
#include "core/band_routines.h"
#include "core/constants.h"
#include "core/extended.h"

namespace idcalc {
namespace {

// [x] := R([x] / k × 10000): a quantity referred to the standard pressure.
[[gnu::always_inline]] inline bool Reduce(const AirState& s, Fixed4& dst, Fixed4 x) {
  return TryStore(dst, Ext(x) / s.pressureFactor * 10000);
}
// [x] := R([red] × k / 10000): back to the actual pressure.
[[gnu::always_inline]] inline bool Restore(const AirState& s, Fixed4& dst, Fixed4 reduced) {
  return TryStore(dst, Ext(reduced) * s.pressureFactor / 10000);
}

// I × 10000 from t and d: I = 1.005·t + (2.5 + 0.0018·t)·d.
Ext EnthalpyRaw(Fixed4 t, Fixed4 d) {
  return (Ext(kDryAirHeatTables) * t * 10000 + (Ext(kVapourHeatTables) * t + kLatentHeatRaw) * d) /
         10000;
}

// A moisture content below 0, entered or calculated: no air has it. With the factor above 0 (a
// pressure that is not, or so low that the factor is negative, is refused before) a reduced d
// has the sign of its restored one, and an F the sign of its d (the saturation pressure is
// positive), so a d of 0 or above gives an F of 0 or above too.
[[gnu::always_inline]] inline bool NotNegative(Fixed4 d) {
  return d.raw >= 0 || steps::Refusal(kModelMoistureNegativeMessage);
}

// F = 0 is dry air: d = 0, the limit of the formula of input type 3, which it would reach by
// dividing by zero. Asked only when that formula's store failed, so the usual path tests nothing.
inline bool DryAir(AirState& s) {
  if (s.humidityRed.raw != 0) return false;  // another fault: it stands
  s.moistureRed = Fixed4{};
  return true;
}

template <bool (*Routine)(AirState&)>
void Raising() {
  if (!Routine(airState)) RaiseFault(threadFault);
}

}  // namespace

bool TryCompleteState(AirState& s) {
  return Reduce(s, s.moistureRed, s.moisture) && Reduce(s, s.airTempRed, s.airTemp) &&
         Reduce(s, s.enthalpyRed, s.enthalpy) &&
         // F = 100 · 101325 · d / ((623 + d) · ps), at the standard pressure.
         TryStore(s.humidityRed, Ext(kStandardPressure100) * s.moistureRed /
                                     ((Ext(s.moistureRed) + kVapourRatioRaw) * s.satPressure) *
                                     kRawSquared) &&
         steps::ComputeWetBulbDewPoint(s) && Restore(s, s.moisture, s.moistureRed) &&
         Restore(s, s.wetBulb, s.wetBulbRed) && Restore(s, s.dewPoint, s.dewPointRed) &&
         Restore(s, s.airTemp, s.airTempRed) && Restore(s, s.enthalpy, s.enthalpyRed) &&
         TryStore(s.humidity, Ext(s.humidityRed) * s.pressure / kStandardPressure / 10000);
}

bool TryCalcFromMoistureEnthalpy(AirState& s) {
  return NotNegative(s.moisture) && steps::ComputePressureFactor(s) &&
         // t = (I - 2.5·d) / (1.005 + 0.0018·d)
         TryStore(s.airTemp, (Ext(s.enthalpy) - Ext(kLatentHeatTables) * s.moisture) /
                                 (Ext(kVapourHeatTables) * s.moisture + kDryAirHeatRaw) * 10000) &&
         steps::ComputeSatPressure(s) && TryCompleteState(s);
}

bool TryCalcFromTempEnthalpy(AirState& s) {
  // d = (I - 1.005·t) / (2.5 + 0.0018·t)
  return TryStore(s.moisture, (Ext(s.enthalpy) - Ext(kDryAirHeatTables) * s.airTemp) /
                                  (Ext(kVapourHeatTables) * s.airTemp + kLatentHeatRaw) * 10000) &&
         NotNegative(s.moisture) && steps::ComputePressureFactor(s) &&
         steps::ComputeSatPressure(s) && TryCompleteState(s);
}

bool TryCalcFromTempMoisture(AirState& s) {
  return NotNegative(s.moisture) && TryStore(s.enthalpy, EnthalpyRaw(s.airTemp, s.moisture)) &&
         steps::ComputePressureFactor(s) && steps::ComputeSatPressure(s) && TryCompleteState(s);
}

bool TryCalcFromTempHumidity(AirState& s) {
  // airTemp holds the reduced temperature until it is restored below; the saturation pressure
  // divides it by the factor once more.
  return (s.humidity.raw >= 0 || steps::Refusal(kModelHumidityNegativeMessage)) &&
         steps::ComputePressureFactor(s) && Reduce(s, s.airTemp, s.airTemp) &&
         steps::ComputeSatPressure(s) &&
         TryStore(s.humidityRed, Ext(s.humidity) * kStandardPressure / s.pressure * 10000) &&
         // d = 623 / (100 · 101325 / (F·ps) - 1). An F so high that F·ps passes 100 · 101325
         // would give a negative d: the vapour above the whole pressure.
         (TryStore(s.moistureRed, Ext(kVapourRatio) /
                                      (Ext(kStandardPressure100) /
                                           (Ext(s.humidityRed) * s.satPressure) * kRawSquared -
                                       1) *
                                      10000) ||
          DryAir(s)) &&
         (s.moistureRed.raw >= 0 || steps::Refusal(kModelVapourPressureMessage)) &&
         TryStore(s.enthalpyRed, EnthalpyRaw(s.airTemp, s.moistureRed)) &&
         steps::ComputeWetBulbDewPoint(s) && Restore(s, s.moisture, s.moistureRed) &&
         Restore(s, s.airTemp, s.airTemp) && Restore(s, s.enthalpy, s.enthalpyRed) &&
         Restore(s, s.wetBulb, s.wetBulbRed) && Restore(s, s.dewPoint, s.dewPointRed);
}

bool TryCalcFromTempWetBulb(AirState& s) {
  if (!((s.wetBulb.raw <= s.airTemp.raw || steps::Refusal(kModelWetBulbAboveTempMessage)) &&
        steps::ComputePressureFactor(s) &&
        Reduce(s, s.airTemp, s.airTemp) &&  // reduced until restored
        Reduce(s, s.wetBulbRed, s.wetBulb) && steps::ComputeSatPressure(s)))
    return false;
  const EnthalpyBand* row = steps::WetBulbBandLookup(s);
  return row != nullptr &&
         // d = (I - 1.005·t) / (2.5 + 0.0018·t)
         TryStore(s.moistureRed, (Ext(s.enthalpyRed) * 10000 - Ext(kDryAirHeatRaw) * s.airTemp) /
                                     (Ext(kVapourHeatTables) * s.airTemp + kLatentHeatRaw)) &&
         NotNegative(s.moistureRed) && steps::ComputeDewPointOnBand(s, *row) &&
         TryStore(s.humidityRed, Ext(100) * s.moistureRed * kStandardPressure /
                                     ((Ext(s.moistureRed) + kVapourRatioRaw) * s.satPressure) *
                                     kRawSquared) &&
         TryStore(s.humidity, Ext(s.humidityRed) * s.pressure / kStandardPressure / 10000) &&
         Restore(s, s.moisture, s.moistureRed) && Restore(s, s.airTemp, s.airTemp) &&
         Restore(s, s.enthalpy, s.enthalpyRed) && Restore(s, s.wetBulb, s.wetBulbRed) &&
         Restore(s, s.dewPoint, s.dewPointRed);
}

void CompleteState() {
  Raising<TryCompleteState>();
}
void CalcFromMoistureEnthalpy() {
  Raising<TryCalcFromMoistureEnthalpy>();
}
void CalcFromTempEnthalpy() {
  Raising<TryCalcFromTempEnthalpy>();
}
void CalcFromTempHumidity() {
  Raising<TryCalcFromTempHumidity>();
}
void CalcFromTempMoisture() {
  Raising<TryCalcFromTempMoisture>();
}
void CalcFromTempWetBulb() {
  Raising<TryCalcFromTempWetBulb>();
}

ModeRoutine ModeRoutineFor(int inputType) {
  static constexpr ModeRoutine kRoutines[] = {CalcFromMoistureEnthalpy, CalcFromTempEnthalpy,
                                              CalcFromTempHumidity, CalcFromTempMoisture,
                                              CalcFromTempWetBulb};
  return IsInputType(inputType) ? kRoutines[inputType - 1] : nullptr;
}

}  // namespace idcalc
