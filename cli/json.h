// JSON output of a calculation: strings kept valid UTF-8 whatever bytes arrive, and the one writer
// of a calculated state's object, its fixed parts written as precomputed bytes.
#pragma once

#include <cstddef>
#include <string_view>

#include "cli/output_buffer.h"
#include "core/bulk_number_text.h"
#include "core/errors.h"
#include "core/model.h"
#include "text/json_string.h"

namespace idcalc::cli {

// Appends a JSON string literal of `bytes`, escaped by WriteJsonStringBody (text/json_string.h).
void AppendJsonString(OutputBuffer& out, std::string_view bytes);
// The same without the quotes. Pieces cut at ASCII bytes escape as their whole would.
void AppendJsonStringBody(OutputBuffer& out, std::string_view bytes);

// A message in up to three pieces (the conversion message holds the user's text between two
// fixed ones), so that it is written without being assembled first. Only the middle piece may
// repeat the input; the others are the program's own texts.
struct MessageText {
  std::string_view pieces[3];
};
// The error-box text of a fault; `text` is the text that did not convert (Conversion only).
MessageText ErrorBoxPieces(const CalcFault& fault, std::string_view text);

// The decimal separator of the report's numbers as escaped JSON string bytes.
DecimalBytes JsonSeparator(std::string_view separator);

// One JSON object for the state `s` that the model `m` calculated: "inputType"; "model" with the
// model's key for every model but the default one (whose objects stay as they were before there
// were models); the model's fields (ModelDef::fields), a wet bulb or dew point that the model does
// not mean (core/model.h Gives) or that the state has not (dry air's dew point) as null; "report"
// and the two lines with their colours, built from the state as the calculation window shows
// them, with the separator `reportSeparator` (from JsonSeparator).
void AppendStateJson(OutputBuffer& out, Model m, const ModelState& s,
                     const DecimalBytes& reportSeparator);
// The same after a failed calculation: "inputType", "model", the model's failure fields as the
// calculation left them (ModelDef::failureFields) with the report it had not written, "", and
// "error" with the message.
void AppendFailureJson(OutputBuffer& out, Model m, const ModelState& s, const MessageText& error);
// {"error":"…"} alone, for what never reached a calculation: a malformed line, a chain file.
void AppendErrorJson(OutputBuffer& out, const MessageText& error);

}  // namespace idcalc::cli
