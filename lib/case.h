// One case of the C API: from a fresh state, the entries read as their texts are, the six values
// or the fault with the message that idcalc-cli --batch prints.
#pragma once

#include <cstddef>

#include "lib/idcalc.h"

namespace idcalc::lib {

// The message of a case whose model is unknown (one whose type is not 1 to 5 gets the core's
// kInputTypeMessage).
inline constexpr const char* kModelUnknownMessage = "no such model";

// Calculates one case of the table model on a fresh state of its own. The caller has put the x87
// unit into the core's arithmetic (FloatingPointScope).
void CalculateTablesCase(int inputType, double first, double second, double pressure,
                         idcalc_result& result);

// The same by the physical model (core/ashrae.h): the entries read and stored as for the tables,
// the state calculated from them; a state without a dew point (dry air) has NaN for it.
void CalculateAshraeCase(int inputType, double first, double second, double pressure,
                         idcalc_result& result);

// The same for `count` cases at once, case i from input_type[i·typeStride] and so on, the cases
// that enter calculated together on the core's lanes (ashrae::TryCalculateMany). Returns how many
// failed.
std::size_t CalculateAshraeCases(std::size_t count, const int* inputType, std::ptrdiff_t typeStride,
                                 const double* first, std::ptrdiff_t firstStride,
                                 const double* second, std::ptrdiff_t secondStride,
                                 const double* pressure, std::ptrdiff_t pressureStride,
                                 idcalc_result* results);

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
