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

// The texts in the language L: each label's length a constant, so that it is copied as one.
template <Language L>
void ReportLine(ReportText& report, const Phrase& label, Fixed4 v) {
  report.append(In(L, label));
  AppendNumber(report, v);
  report.push_back('\r');
}

template <Language L>
void WriteReportIn(ReportText& report, Fixed4 t, Fixed4 d, Fixed4 I, Fixed4 F) {
  report.clear();
  ReportLine<L>(report, kTempLabel, t);
  ReportLine<L>(report, kMoistureLabel, d);
  ReportLine<L>(report, kEnthalpyLabel, I);
  ReportLine<L>(report, kHumidityLabel, F);
}

void WriteReport(ReportText& report, Fixed4 t, Fixed4 d, Fixed4 I, Fixed4 F) {
  if (CurrentLanguage() == Language::English)
    WriteReportIn<Language::English>(report, t, d, I, F);
  else
    WriteReportIn<Language::Russian>(report, t, d, I, F);
}

// The number line in navy where the model gives the value (the tables: 0 or above), the warning
// in maroon otherwise.
template <Language L>
void ResultLineFor(ResultLine& line, Fixed4 v, const Phrase& label, const Phrase& negative,
                   Model model) {
  line.text.clear();
  if (!SaysBelowZero(model, v)) {
    line.colour = LineColour::Navy;
    line.text.append(In(L, label));
    AppendNumber(line.text, v);
  } else {
    line.colour = LineColour::Maroon;
    line.text.append(In(L, negative));
  }
}

template <Language L>
CalcResult ResultTextsIn(Model model, const Reading& r) {
  CalcResult result;
  WriteReportIn<L>(result.report, r.t, r.d, r.I, r.F);
  ResultLineFor<L>(result.wetBulb, r.wetBulb, kWetBulbLabel, kWetBulbNegative, model);
  if (r.hasDewPoint) {
    ResultLineFor<L>(result.dewPoint, r.dewPoint, kDewPointLabel, kDewPointNegative, model);
  } else {
    result.dewPoint.colour = LineColour::Maroon;
    result.dewPoint.text.append(In(L, kNoDewPoint));
  }
  return result;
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
  if (CurrentLanguage() == Language::English) return ResultTextsIn<Language::English>(model, r);
  return ResultTextsIn<Language::Russian>(model, r);
}

}  // namespace idcalc
