// The calculation request's steps without exceptions, after its three conversions: the stores of
// the entries, the table model's mode routine, and the whole request in any model.
#pragma once

#include "core/air_state.h"
#include "core/errors.h"
#include "core/model.h"

namespace idcalc {

// The request's stores after its three conversions, on the state `s`: firstValue and
// secondValue, [barInput] := R(pressure × 10000), then the pair into the fields of inputType (none
// for a type outside 1 to 5). Returns false at the first store that faults, with the fault
// (Overflow or Invalid) in `fault`; nothing after it is stored.
bool TryEnterValues(AirState& s, int inputType, long double first, long double second,
                    long double pressure, CalcFault& fault);

// Runs the mode routine of inputType on the state `s` as it stands (its entries already stored).
// Returns false when the routine faults, with the fault's kind and fixed message in `fault`; the
// routine then stored nothing after the faulting operation, exactly as the raising routine would
// have. Any other input type runs nothing and returns true. A state of its own per caller:
// nothing else is shared, so threads may calculate at once.
bool TryRunMode(AirState& s, int inputType, CalcFault& fault);

// The same two on the calling thread's airState.
bool TryEnterValues(int inputType, long double first, long double second, long double pressure,
                    CalcFault& fault);
bool TryRunMode(int inputType, CalcFault& fault);

// The request after its three conversions in the model `m`: the values stored on `s`
// (TryEnterValues), then the pair calculated by the model into `out`. Returns false with the
// fault; `out` then holds what the calculation left.
bool TryCalculateValues(Model m, AirState& s, int inputType, long double first, long double second,
                        long double pressure, ModelState& out, CalcFault& fault);

// The table model's state `s` as a calculated state of input type `inputType`: every field.
ModelState StateOf(const AirState& s, int inputType);
// The same into `out`, every member of it written.
void FillState(const AirState& s, int inputType, ModelState& out);

// The six results of the table model's state, as the calculation left them.
inline Reading ReadingOf(const AirState& s) {
  return {s.airTemp, s.moisture, s.enthalpy, s.humidity, s.wetBulb, s.dewPoint, s.satPressure};
}

}  // namespace idcalc
