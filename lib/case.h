// One case of the C API: from a fresh state, the entries read as their texts are, the six values
// or the fault with the message that idcalc-cli --batch prints.
#pragma once

#include "core/model.h"
#include "lib/idcalc.h"

namespace idcalc::lib {

// The message of a case whose model is unknown (one whose type is not 1 to 5 gets the core's
// kInputTypeMessage).
inline constexpr const char* kModelUnknownMessage = "no such model";

// Calculates one case in the model `m` on a fresh state of its own: the entries read and stored as
// the request stores them, the pair calculated; a state without a dew point (dry air) has NaN for
// it. The caller has put the x87 unit into the core's arithmetic (FloatingPointScope).
void CalculateCase(Model m, int inputType, double first, double second, double pressure,
                   idcalc_result& result);

// Fills result as the failure `fault` with `message` (static storage), its values NaN.
void SetFailure(idcalc_result& result, int fault, const char* message);

// Puts the x87 unit into the arithmetic the core is defined on for the scope's life and gives the
// caller back its own setting (and its SSE one) afterwards.
class FloatingPointScope {
 public:
  FloatingPointScope();
  ~FloatingPointScope();
  FloatingPointScope(const FloatingPointScope&) = delete;
  FloatingPointScope& operator=(const FloatingPointScope&) = delete;

 private:
  unsigned short m_x87;
  unsigned m_sse;
};

}  // namespace idcalc::lib
