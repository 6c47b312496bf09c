// What every fuzz target needs: the defined error messages and a failure report that stops the run.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/errors.h"

namespace idcalc::fuzz {

// A property that does not hold: libFuzzer keeps the input that got here.
[[noreturn]] inline void Fail(std::string_view what, std::string_view detail = {}) {
  std::fprintf(stderr, "property violated: %.*s\n  %.*s\n", static_cast<int>(what.size()),
               what.data(), static_cast<int>(detail.size()), detail.data());
  std::abort();
}
inline void Check(bool holds, std::string_view what, std::string_view detail = {}) {
  if (!holds) Fail(what, detail);
}

inline std::string ConversionMessage(std::string_view text) {
  std::string message = "'";
  message += text;
  message += "' is not a valid floating point value";
  return message;
}

// One of the fixed messages a calculation can end with (every message but the conversion one).
// The table model's refusals of what no air has (FaultKind::OutOfDiagram, as the band tables').
inline constexpr std::string_view kTableRefusals[] = {
    kModelPressureMessage,         kPressureOutOfDiagramMessage,  kModelMoistureNegativeMessage,
    kModelHumidityNegativeMessage, kModelWetBulbAboveTempMessage, kModelVapourPressureMessage};

inline bool IsTableRefusal(std::string_view m) {
  for (const std::string_view refusal : kTableRefusals)
    if (m == refusal) return true;
  return false;
}

inline bool IsFixedMessage(std::string_view m) {
  for (const std::string_view fixed :
       {kInvalidMessage, kDivideByZeroMessage, kOverflowMessage, kTempOutOfDiagramMessage,
        kEnthalpyOutOfDiagramMessage, kWetBulbOutOfDiagramMessage})
    if (m == fixed) return true;
  return IsTableRefusal(m);
}

// The separators a user's locale can give: one character of one to four bytes, none of which a
// number text uses otherwise.
inline constexpr std::string_view kSeparators[] = {".", ",", "\xD9\xAB" /* U+066B */,
                                                   "\xE2\x8E\x96" /* U+2396 */,
                                                   "\xF0\x9D\x85\x9E" /* U+1D15E */};

}  // namespace idcalc::fuzz
