// The calculation request's steps without exceptions, after its three conversions: the stores of
// the entries, the table model's mode routine, and the whole request in any model.
#pragma once

#include <cstddef>
#include <cstring>

#include "core/air_state.h"
#include "core/errors.h"
#include "core/extended.h"
#include "core/model.h"
#include "core/modes.h"

namespace idcalc {

// The request's stores after its three conversions, on the state `s`: firstValue and
// secondValue, [barInput] := R(pressure × 10000), then the pair into the fields of inputType (none
// for a type outside 1 to 5). Returns false at the first store that faults, with the fault
// (Overflow or Invalid) in `fault`; nothing after it is stored.
[[gnu::always_inline]] inline bool TryEnterValues(AirState& s, int inputType, long double first,
                                                  long double second, long double pressure,
                                                  CalcFault& fault) {
  divisionFaultPending = false;
  s.firstValue = first;
  s.secondValue = second;
  const bool ok =
      TryStoreEntry(s.barInput, pressure) &&
      (!IsInputType(inputType) || (TryStoreEntry(s.*kFirstEntry[inputType - 1], s.firstValue) &&
                                   TryStoreEntry(s.*kSecondEntry[inputType - 1], s.secondValue)));
  if (!ok) fault = threadFault;
  return ok;
}

// Runs the mode routine of inputType on the state `s` as it stands (its entries already stored).
// Returns false when the routine faults, with the fault's kind and fixed message in `fault`; the
// routine then stored nothing after the faulting operation, exactly as the raising routine would
// have. Any other input type runs nothing and returns true. A state of its own per caller:
// nothing else is shared, so threads may calculate at once.
inline bool TryRunMode(AirState& s, int inputType, CalcFault& fault) {
  divisionFaultPending = false;
  const TryModeRoutine routine = TryModeRoutineFor(inputType);
  if (routine == nullptr || routine(s)) return true;
  fault = threadFault;
  return false;
}

// The same two on the calling thread's airState.
bool TryEnterValues(int inputType, long double first, long double second, long double pressure,
                    CalcFault& fault);
bool TryRunMode(int inputType, CalcFault& fault);

// The request after its three conversions in the model `m`: the values stored on `s`
// (TryEnterValues), then the pair calculated by the model into `out`. Returns false with the
// fault; `out` then holds what the calculation left.
bool TryCalculateValues(Model m, AirState& s, int inputType, long double first, long double second,
                        long double pressure, ModelState& out, CalcFault& fault);

// The table model's state `s` as a calculated state of input type `inputType`: every field; dry
// air (d = 0) without a dew point.
ModelState StateOf(const AirState& s, int inputType);
// The same into `out`, every member of it written.
// AirState holds the sixteen fields from barInput to dewPointRed one after the other, in
// StateField's order.
static_assert(offsetof(AirState, dewPointRed) - offsetof(AirState, barInput) ==
              static_cast<unsigned>(StateField::DewPointRed) * sizeof(Fixed4));
static_assert(offsetof(AirState, satPressure) - offsetof(AirState, barInput) ==
              static_cast<unsigned>(StateField::SatPressure) * sizeof(Fixed4));
static_assert(offsetof(AirState, airTempRed) - offsetof(AirState, barInput) ==
              static_cast<unsigned>(StateField::AirTempRed) * sizeof(Fixed4));

inline void FillState(const AirState& s, int inputType, ModelState& out) {
  out.inputType = inputType;
  std::memcpy(&out[StateField::BarInput], &s.barInput,
              (static_cast<unsigned>(StateField::DewPointRed) + 1) * sizeof(Fixed4));
  out[StateField::VapourPressure] = Fixed4{};
  out.hasDewPoint = s.moisture.raw != 0;
  out.fog = false;
}

// The six results of the table model's state, as the calculation left them. Dry air (d = 0) has
// no dew point, whatever its band line would give.
inline Reading ReadingOf(const AirState& s) {
  return {s.airTemp, s.moisture, s.enthalpy,    s.humidity,
          s.wetBulb, s.dewPoint, s.satPressure, s.moisture.raw != 0};
}

}  // namespace idcalc
