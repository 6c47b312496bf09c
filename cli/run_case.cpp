// Running one case from a fresh state, and reading TYPE.
#include "cli/run_case.h"

#include "core/air_state.h"
#include "core/errors.h"
#include "core/fault_texts.h"

namespace idcalc::cli {

bool RunCase(Model m, int inputType, std::string_view first, std::string_view second,
             std::string_view pressure, ModelState& state, CalcResult& result, std::string& error) {
  airState = AirState{};
  airState.inputType = inputType;
  try {
    result = RunCalculation(m, inputType, first, second, pressure, state);
    return true;
  } catch (const CalcError& e) {
    error = ErrorBoxText(FaultText({e.kind(), e.message()}));
    return false;
  }
}

int ParseInputType(std::string_view text) {
  // Blanks around it are skipped as around a number: spaces only.
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return 0;
  text = text.substr(first, text.find_last_not_of(' ') + 1 - first);
  if (text.size() != 1) return 0;
  const int type = text[0] - '0';
  return IsInputType(type) ? type : 0;
}

}  // namespace idcalc::cli
