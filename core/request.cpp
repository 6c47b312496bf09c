// The request's stores, the mode routines' entry without exceptions, and the request in a model.
#include "core/request.h"

#include <cstddef>
#include <cstring>

#include "core/extended.h"
#include "core/modes.h"

namespace idcalc {

bool TryEnterValues(AirState& s, int inputType, long double first, long double second,
                    long double pressure, CalcFault& fault) {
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

bool TryRunMode(AirState& s, int inputType, CalcFault& fault) {
  divisionFaultPending = false;
  const TryModeRoutine routine = TryModeRoutineFor(inputType);
  if (routine == nullptr || routine(s)) return true;
  fault = threadFault;
  return false;
}

bool TryEnterValues(int inputType, long double first, long double second, long double pressure,
                    CalcFault& fault) {
  return TryEnterValues(airState, inputType, first, second, pressure, fault);
}

bool TryRunMode(int inputType, CalcFault& fault) {
  return TryRunMode(airState, inputType, fault);
}

bool TryCalculateValues(Model m, AirState& s, int inputType, long double first, long double second,
                        long double pressure, ModelState& out, CalcFault& fault) {
  if (TryEnterValues(s, inputType, first, second, pressure, fault))
    return m->calculate(s, inputType, false, out, fault);
  FillState(s, inputType, out);
  return false;
}

// AirState holds the sixteen fields from barInput to dewPointRed one after the other, in
// StateField's order.
static_assert(offsetof(AirState, dewPointRed) - offsetof(AirState, barInput) ==
              static_cast<unsigned>(StateField::DewPointRed) * sizeof(Fixed4));
static_assert(offsetof(AirState, satPressure) - offsetof(AirState, barInput) ==
              static_cast<unsigned>(StateField::SatPressure) * sizeof(Fixed4));
static_assert(offsetof(AirState, airTempRed) - offsetof(AirState, barInput) ==
              static_cast<unsigned>(StateField::AirTempRed) * sizeof(Fixed4));

void FillState(const AirState& s, int inputType, ModelState& out) {
  out.inputType = inputType;
  std::memcpy(&out[StateField::BarInput], &s.barInput,
              (static_cast<unsigned>(StateField::DewPointRed) + 1) * sizeof(Fixed4));
  out[StateField::VapourPressure] = Fixed4{};
  out.hasDewPoint = true;
  out.fog = false;
}

ModelState StateOf(const AirState& s, int inputType) {
  ModelState out;
  FillState(s, inputType, out);
  return out;
}

}  // namespace idcalc
