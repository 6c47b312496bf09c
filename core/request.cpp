// The request's stores, the mode routines' entry without exceptions, and the request in a model.
#include "core/request.h"

#include <cstddef>
#include <cstring>

#include "core/extended.h"
#include "core/modes.h"

namespace idcalc {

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

ModelState StateOf(const AirState& s, int inputType) {
  ModelState out;
  FillState(s, inputType, out);
  return out;
}

}  // namespace idcalc
