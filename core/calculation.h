// RunCalculation, the one entry into the core: three texts in, the report and result lines out;
// and its steps without exceptions, for callers that run many calculations.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/air_state.h"
#include "core/calculator.h"
#include "core/errors.h"
#include "core/short_text.h"

namespace idcalc {

namespace ashrae {
struct State;
}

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

// The fixed parts of the result texts; "°C" in them is written with the Latin letter C.
inline constexpr std::string_view kTempLabel = "ТЕМПЕРАТУРА ВОЗДУХА, °C,            t= ";
inline constexpr std::string_view kMoistureLabel = "ВЛАГОСОДЕРЖАНИЕ , г/кГ,              d= ";
inline constexpr std::string_view kEnthalpyLabel = "ЭНТАЛЬПИЯ, кДж/кГ,                       I=  ";
inline constexpr std::string_view kHumidityLabel = "ОТНОСИТЕЛЬНАЯ ВЛАЖНОСТЬ,%,      F= ";
inline constexpr std::string_view kWetBulbLabel =
    "ТЕМПЕРАТУРА МОКРОГО ТЕРМОМЕТРА,°C,          t=  ";
inline constexpr std::string_view kWetBulbNegative = "ТЕМПЕРАТУРА МОКРОГО ТЕРМОМЕТРА < 0 !!!";
inline constexpr std::string_view kDewPointLabel = "ТЕМПЕРАТУРА ТОЧКИ РОСЫ,°C,          t=  ";
inline constexpr std::string_view kDewPointNegative = "ТЕМПЕРАТУРА ТОЧКИ РОСЫ < 0 !!!";
// Below 0 °C the physical model's dew point is over ice, a frost point: the calculation window,
// its page, the diagram's legend and readout name it so (the tools keep kDewPointLabel).
inline constexpr std::string_view kFrostPointLabel = "ТЕМПЕРАТУРА ТОЧКИ РОСЫ (ИНЕЯ),°C,   t=  ";
// The physical model's dry air (d = 0) has no dew point.
inline constexpr std::string_view kNoDewPoint = "ТОЧКИ РОСЫ НЕТ: ВОЗДУХ СУХОЙ (d = 0)";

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

// The report and the two lines of a calculated state, as RunCalculation writes them, by the
// model's rule for the wet-bulb and dew-point lines (core/calculator.h Gives).
CalcResult ResultTexts(Model model, const Reading& r);

// The request in the physical model, on `out` and not on airState: the texts converted and
// entered as RunCalculation enters them (the same conversion and entry faults), then the pair
// calculated by the ASHRAE formulas. Raises CalcError.
CalcResult RunAshraeCalculation(int inputType, std::string_view first, std::string_view second,
                                std::string_view pressure, ashrae::State& out);

// A calculation that succeeded, in either model: what the diagram draws of it.
struct ModelCalculation {
  Model model = Model::Tables;
  int inputType = 0;
  Reading reading;
  Fixed4 barInput;
};

// The physical model's state as a reading; the table model's, as the calculation left it.
Reading ReadingOf(const ashrae::State& s);
Reading ReadingOf(const AirState& s);

// The request's stores after its three conversions, without exceptions, on the state `s`:
// firstValue and secondValue, [barInput] := R(pressure × 10000), then the pair into the fields of
// inputType (none for a type outside 1 to 5). Returns false at the first store that faults, with
// the fault (Overflow or Invalid) in `fault`; nothing after it is stored.
bool TryEnterValues(AirState& s, int inputType, long double first, long double second,
                    long double pressure, CalcFault& fault);

// Runs the mode routine of inputType on the state `s` as it stands (its entries already stored),
// without exceptions. Returns false when the routine faults, with the fault's kind and fixed
// message in `fault`; the routine then stored nothing after the faulting operation, exactly as
// the raising routine would have. Any other input type runs nothing and returns true. A state of
// its own per caller: nothing else is shared, so threads may calculate at once.
bool TryRunMode(AirState& s, int inputType, CalcFault& fault);

// The same two on the calling thread's airState.
bool TryEnterValues(int inputType, long double first, long double second, long double pressure,
                    CalcFault& fault);
bool TryRunMode(int inputType, CalcFault& fault);

}  // namespace idcalc
