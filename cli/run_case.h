// One calculation as the tool runs it: from a fresh state, the error caught with its box text.
#pragma once

#include <string>
#include <string_view>

#include "core/calculation.h"

namespace idcalc::cli {

// Resets airState, sets its input type and runs the request in the model `m` into `state`. On an
// error returns false with `error` holding the message as the error box shows it; `state` then
// holds what the calculation left.
bool RunCase(Model m, int inputType, std::string_view first, std::string_view second,
             std::string_view pressure, ModelState& state, CalcResult& result, std::string& error);

// The input type of a TYPE text, or 0 when it is not one of "1" to "5" with blanks (spaces) around
// it or not.
int ParseInputType(std::string_view text);

}  // namespace idcalc::cli
