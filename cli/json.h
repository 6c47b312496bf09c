// JSON output of a calculation: strings kept valid UTF-8 whatever bytes arrive.
#pragma once

#include <string_view>

#include "cli/output_buffer.h"
#include "core/calculation.h"

namespace idcalc::cli {

// Appends a JSON string literal of `bytes`: quotes, backslashes and control characters escaped;
// each ill-formed UTF-8 sequence becomes U+FFFD (one per maximal subpart, as Unicode recommends).
void AppendJsonString(OutputBuffer& out, std::string_view bytes);

// One JSON object for the current airState: "inputType", every Fixed4 field, "report" and, when
// result is given, the two lines with their colours; when error is given, "error" with it.
void AppendStateJson(OutputBuffer& out, const CalcResult* result, std::string_view error);

}  // namespace idcalc::cli
