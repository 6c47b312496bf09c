// RunCalculation, the one entry into the core: three texts in, the report and result lines out.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/short_text.h"

namespace idcalc {

struct Rgb {
  std::uint8_t red, green, blue;
};
inline constexpr Rgb clNavy{0, 0, 128};
inline constexpr Rgb clMaroon{128, 0, 0};

enum class LineColour { Navy, Maroon };
constexpr Rgb ToRgb(LineColour c) {
  return c == LineColour::Navy ? clNavy : clMaroon;
}
constexpr std::string_view ColourName(LineColour c) {
  return c == LineColour::Navy ? "navy" : "maroon";
}

struct ResultLine {
  LineText text;
  LineColour colour = LineColour::Navy;
};

struct CalcResult {
  ReportText report;  // four lines, each ended by a carriage return
  ResultLine wetBulb;
  ResultLine dewPoint;
};

// Converts the texts, stores them in airState, runs the mode routine of inputType and builds the
// texts. Raises CalcError; airState keeps whatever was stored before the error.
CalcResult RunCalculation(int inputType, std::string_view first, std::string_view second,
                          std::string_view pressure);

// Writes airState.reportText from airTemp, moisture, enthalpy and humidity.
void BuildReport();

}  // namespace idcalc
