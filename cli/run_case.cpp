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
  const std::string_view separator = DecimalSeparator();
  char* const start = out.tail(std::size(values) * (kMaxFixed4Text + 1));
  char* p = start;
  for (const Fixed4 v : values) {
    if (p != start) *p++ = ';';
    p += Fixed4ToText(v, separator, p);
  }
  out.commit(static_cast<std::size_t>(p - start));
}

int ParseInputType(std::string_view text) {
  return text.size() == 1 && text[0] >= '1' && text[0] <= '5' ? text[0] - '0' : 0;
}

}  // namespace idcalc::cli
