// Running one case from a fresh state and writing its results as plain text.
#include "cli/run_case.h"

#include "core/air_state.h"
#include "core/errors.h"
#include "core/number_text.h"

namespace idcalc::cli {

bool RunCase(int inputType, std::string_view first, std::string_view second,
             std::string_view pressure, CalcResult& result, std::string& error) {
  airState = AirState{};
  airState.inputType = inputType;
  try {
    result = RunCalculation(inputType, first, second, pressure);
    return true;
  } catch (const CalcError& e) {
    error = ErrorBoxText(e.message());
    return false;
  }
}

void AppendPlainResults(OutputBuffer& out) {
  const Fixed4 values[] = {airState.airTemp,  airState.moisture, airState.enthalpy,
                           airState.humidity, airState.wetBulb,  airState.dewPoint};
  char buffer[kMaxFixed4Text];
  bool firstValue = true;
  for (const Fixed4 v : values) {
    if (!firstValue) out.push_back(';');
    firstValue = false;
    out.append({buffer, Fixed4ToText(v, DecimalSeparator(), buffer)});
  }
}

int ParseInputType(std::string_view text) {
  return text.size() == 1 && text[0] >= '1' && text[0] <= '5' ? text[0] - '0' : 0;
}

}  // namespace idcalc::cli
