// RunCalculation, the one entry into the core: three texts in, the report and result lines out,
// in the table model on airState or in any model; the steps without exceptions are in request.h.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/air_state.h"
#include "core/errors.h"
#include "core/model.h"
#include "core/request.h"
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

// The fixed parts of the result texts, written in the current language (core/language.h); "°C" in
// them is written with the Latin letter C. The Russian are the calculator's own, blanks and all;
// the English use the Mollier chart's symbols, x for d, h for I, φ for F.
inline constexpr Phrase kTempLabel{"ТЕМПЕРАТУРА ВОЗДУХА, °C,            t= ",
                                   "AIR TEMPERATURE, °C,          t= "};
inline constexpr Phrase kMoistureLabel{"ВЛАГОСОДЕРЖАНИЕ , г/кГ,              d= ",
                                       "MOISTURE CONTENT, g/kg,       x= "};
inline constexpr Phrase kEnthalpyLabel{"ЭНТАЛЬПИЯ, кДж/кГ,                       I=  ",
                                       "ENTHALPY, kJ/kg,              h= "};
inline constexpr Phrase kHumidityLabel{"ОТНОСИТЕЛЬНАЯ ВЛАЖНОСТЬ,%,      F= ",
                                       "RELATIVE HUMIDITY, %,         φ= "};
inline constexpr Phrase kWetBulbLabel{"ТЕМПЕРАТУРА МОКРОГО ТЕРМОМЕТРА,°C,          t=  ",
                                      "WET-BULB TEMPERATURE, °C,     t= "};
inline constexpr Phrase kWetBulbNegative{"ТЕМПЕРАТУРА МОКРОГО ТЕРМОМЕТРА < 0 !!!",
                                         "WET-BULB TEMPERATURE < 0 !!!"};
inline constexpr Phrase kDewPointLabel{"ТЕМПЕРАТУРА ТОЧКИ РОСЫ,°C,          t=  ",
                                       "DEW POINT, °C,                t= "};
inline constexpr Phrase kDewPointNegative{"ТЕМПЕРАТУРА ТОЧКИ РОСЫ < 0 !!!", "DEW POINT < 0 !!!"};
// Below 0 °C the physical model's dew point is over ice, a frost point: the calculation window,
// its page, the diagram's legend and readout name it so (the tools keep kDewPointLabel).
inline constexpr Phrase kFrostPointLabel{"ТЕМПЕРАТУРА ТОЧКИ РОСЫ (ИНЕЯ),°C,   t=  ",
                                         "DEW POINT (FROST POINT), °C,  t= "};
// The physical model's dry air (d = 0) has no dew point.
inline constexpr Phrase kNoDewPoint{"ТОЧКИ РОСЫ НЕТ: ВОЗДУХ СУХОЙ (d = 0)",
                                    "NO DEW POINT: DRY AIR (x = 0)"};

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
// texts: the request in the table model. Raises CalcError; airState keeps whatever was stored
// before the error.
CalcResult RunCalculation(int inputType, std::string_view first, std::string_view second,
                          std::string_view pressure);

// The request in the model `m`: the texts converted and stored as above (the same conversion and
// entry faults), the pair calculated by the model into `out`, and its texts. The table model
// calculates on airState (ModelDef::windowsState), every other model on a state of its own. Raises
// CalcError; `out` then holds what the calculation left (only the input type after a text that
// does not convert).
CalcResult RunCalculation(Model m, int inputType, std::string_view first, std::string_view second,
                          std::string_view pressure, ModelState& out);

// Writes airState.reportText from airTemp, moisture, enthalpy and humidity.
void BuildReport();

// The report and the two lines of a calculated state, as RunCalculation writes them, by the
// model's rule for the wet-bulb and dew-point lines (core/model.h SaysBelowZero).
CalcResult ResultTexts(Model model, const Reading& r);

// A calculation that succeeded, in any model: what the diagram draws of it.
struct ModelCalculation {
  Model model;
  int inputType = 0;
  Reading reading;
  Fixed4 barInput;
};

}  // namespace idcalc
