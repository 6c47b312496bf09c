// The calculation request: texts to a state, the model's calculation, and the report and lines.
#include "core/calculation.h"

#include "core/air_state.h"
#include "core/number_text.h"

namespace idcalc {
namespace {

template <typename Text>
void AppendNumber(Text& text, Fixed4 v) {
  const std::string_view separator = DecimalSeparator();
  text.appendWritten(kMaxFixed4Text, [&](char* out) { return Fixed4ToText(v, separator, out); });
}

void ReportLine(ReportText& report, const Phrase& label, Fixed4 v) {
  report.append(Say(label));
  AppendNumber(report, v);
  report.push_back('\r');
}

void WriteReport(ReportText& report, Fixed4 t, Fixed4 d, Fixed4 I, Fixed4 F) {
  report.clear();
  ReportLine(report, kTempLabel, t);
  ReportLine(report, kMoistureLabel, d);
  ReportLine(report, kEnthalpyLabel, I);
  ReportLine(report, kHumidityLabel, F);
}

// The number line in navy where the model gives the value (the tables: 0 or above), the warning
// in maroon otherwise.
void ResultLineFor(ResultLine& line, Fixed4 v, const Phrase& label, const Phrase& negative,
                   Model model) {
  line.text.clear();
  if (!SaysBelowZero(model, v)) {
    line.colour = LineColour::Navy;
    line.text.append(Say(label));
    AppendNumber(line.text, v);
  } else {
    line.colour = LineColour::Maroon;
    line.text.append(Say(negative));
  }
}

}  // namespace

void BuildReport() {
  AirState& s = airState;
  WriteReport(s.reportText, s.airTemp, s.moisture, s.enthalpy, s.humidity);
}

namespace {

CalcResult Request(Model m, AirState& s, int inputType, std::string_view first,
                   std::string_view second, std::string_view pressure, ModelState& out) {
  out.inputType = inputType;
  s.firstValue = TextToValue(first);
  s.secondValue = TextToValue(second);
  const long double pressureValue = TextToValue(pressure);
  CalcFault fault;
  if (!TryCalculateValues(m, s, inputType, s.firstValue, s.secondValue, pressureValue, out, fault))
    RaiseFault(fault);
  CalcResult result = ResultTexts(m, ReadingOf(out));
  s.reportText = result.report;
  return result;
}

}  // namespace

CalcResult RunCalculation(int inputType, std::string_view first, std::string_view second,
                          std::string_view pressure) {
  ModelState out;
  return Request(Model::Tables, airState, inputType, first, second, pressure, out);
}

CalcResult RunCalculation(Model m, int inputType, std::string_view first, std::string_view second,
                          std::string_view pressure, ModelState& out) {
  out = ModelState{};
  if (m->windowsState) return Request(m, airState, inputType, first, second, pressure, out);
  AirState own;
  return Request(m, own, inputType, first, second, pressure, out);
}

CalcResult ResultTexts(Model model, const Reading& r) {
  CalcResult result;
  WriteReport(result.report, r.t, r.d, r.I, r.F);
  ResultLineFor(result.wetBulb, r.wetBulb, kWetBulbLabel, kWetBulbNegative, model);
  if (r.hasDewPoint) {
    ResultLineFor(result.dewPoint, r.dewPoint, kDewPointLabel, kDewPointNegative, model);
  } else {
    result.dewPoint.colour = LineColour::Maroon;
    result.dewPoint.text.append(Say(kNoDewPoint));
  }
  return result;
}

}  // namespace idcalc
