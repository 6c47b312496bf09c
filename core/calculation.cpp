// The calculation request: texts to AirState, the mode routine, and the report and result lines.
#include "core/calculation.h"

#include "core/air_state.h"
#include "core/extended.h"
#include "core/modes.h"
#include "core/number_text.h"

namespace idcalc {
namespace {

// "°C" in the result texts is written with the Latin letter C.
constexpr std::string_view kTempLine = "ТЕМПЕРАТУРА ВОЗДУХА, °C,            t= ";
constexpr std::string_view kMoistureLine = "ВЛАГОСОДЕРЖАНИЕ , г/кГ,              d= ";
constexpr std::string_view kEnthalpyLine = "ЭНТАЛЬПИЯ, кДж/кГ,                       I=  ";
constexpr std::string_view kHumidityLine = "ОТНОСИТЕЛЬНАЯ ВЛАЖНОСТЬ,%,      F= ";
constexpr std::string_view kWetBulbLine = "ТЕМПЕРАТУРА МОКРОГО ТЕРМОМЕТРА,°C,          t=  ";
constexpr std::string_view kWetBulbNegative = "ТЕМПЕРАТУРА МОКРОГО ТЕРМОМЕТРА < 0 !!!";
constexpr std::string_view kDewPointLine = "ТЕМПЕРАТУРА ТОЧКИ РОСЫ,°C,          t=  ";
constexpr std::string_view kDewPointNegative = "ТЕМПЕРАТУРА ТОЧКИ РОСЫ < 0 !!!";

template <typename Text>
void AppendNumber(Text& text, Fixed4 v) {
  const std::string_view separator = DecimalSeparator();
  text.appendWritten(kMaxFixed4Text, [&](char* out) { return Fixed4ToText(v, separator, out); });
}

void ReportLine(std::string_view label, Fixed4 v) {
  ReportText& report = airState.reportText;
  report.append(label);
  AppendNumber(report, v);
  report.push_back('\r');
}

// The number line in navy when the value is 0 or above, the warning in maroon otherwise.
void ResultLineFor(ResultLine& line, Fixed4 v, std::string_view label, std::string_view negative) {
  line.text.clear();
  if (v.raw >= 0) {
    line.colour = LineColour::Navy;
    line.text.append(label);
    AppendNumber(line.text, v);
  } else {
    line.colour = LineColour::Maroon;
    line.text.append(negative);
  }
}

// [dst] := R(value × 10000)
void StoreEntry(Fixed4& dst, long double value) {
  Store(dst, ScaleEntry(value));
}

}  // namespace

void BuildReport() {
  const AirState& s = airState;
  airState.reportText.clear();
  ReportLine(kTempLine, s.airTemp);
  ReportLine(kMoistureLine, s.moisture);
  ReportLine(kEnthalpyLine, s.enthalpy);
  ReportLine(kHumidityLine, s.humidity);
}

CalcResult RunCalculation(int inputType, std::string_view first, std::string_view second,
                          std::string_view pressure) {
  AirState& s = airState;
  s.firstValue = TextToValue(first);
  s.secondValue = TextToValue(second);
  StoreEntry(s.barInput, TextToValue(pressure));

  if (const ModeRoutine routine = ModeRoutineFor(inputType)) {
    // Where each entry goes: the first value, then the second.
    static constexpr Fixed4 AirState::*kFirst[] = {&AirState::moisture, &AirState::airTemp,
                                                   &AirState::airTemp, &AirState::airTemp,
                                                   &AirState::airTemp};
    static constexpr Fixed4 AirState::*kSecond[] = {&AirState::enthalpy, &AirState::enthalpy,
                                                    &AirState::humidity, &AirState::moisture,
                                                    &AirState::wetBulb};
    StoreEntry(s.*kFirst[inputType - 1], s.firstValue);
    StoreEntry(s.*kSecond[inputType - 1], s.secondValue);
    routine();
  }
  BuildReport();

  CalcResult result;
  result.report = s.reportText;
  ResultLineFor(result.wetBulb, s.wetBulb, kWetBulbLine, kWetBulbNegative);
  ResultLineFor(result.dewPoint, s.dewPoint, kDewPointLine, kDewPointNegative);
  return result;
}

}  // namespace idcalc
