// The five calculation modes, one per input type, and the completion shared by types 1, 2 and 4.
#pragma once

#include "core/air_state.h"

namespace idcalc {

// After types 1, 2 and 4: reduces t, d and I, finds F, wet bulb and dew point, restores them.
void CompleteState();

void CalcFromMoistureEnthalpy();  // input type 1
void CalcFromTempEnthalpy();      // input type 2
void CalcFromTempHumidity();      // input type 3
void CalcFromTempMoisture();      // input type 4
void CalcFromTempWetBulb();       // input type 5

// The mode routine of an input type, or nullptr for any other value.
using ModeRoutine = void (*)();
ModeRoutine ModeRoutineFor(int inputType);

// The same routines on an explicit state and without exceptions: each stops at the operation
// that faults and returns false, with the fault in threadFault (core/extended.h). The routines
// above run them on airState and raise that fault.
bool TryCompleteState(AirState& s);
bool TryCalcFromMoistureEnthalpy(AirState& s);
bool TryCalcFromTempEnthalpy(AirState& s);
bool TryCalcFromTempHumidity(AirState& s);
bool TryCalcFromTempMoisture(AirState& s);
bool TryCalcFromTempWetBulb(AirState& s);

using TryModeRoutine = bool (*)(AirState&);
inline TryModeRoutine TryModeRoutineFor(int inputType) {
  constexpr TryModeRoutine kRoutines[] = {TryCalcFromMoistureEnthalpy, TryCalcFromTempEnthalpy,
                                          TryCalcFromTempHumidity, TryCalcFromTempMoisture,
                                          TryCalcFromTempWetBulb};
  return IsInputType(inputType) ? kRoutines[inputType - 1] : nullptr;
}

}  // namespace idcalc
