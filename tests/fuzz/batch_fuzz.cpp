// Fuzz target: idcalc-cli --batch input, line by line through ProcessBatchLine in plain and JSON,
// and as a whole stream through RunBatch with one job and with three.
//
// Properties: each line gives exactly one output line in each form, an empty line (or a lone
// carriage return) an empty one, and the two forms agree on success or failure; a failing line
// and only a failing line is named on standard error as "line N: " with the plain line's message;
// a line without exactly four fields or with a bad TYPE (blanks around it allowed) gives its fixed
// error; any other failure is one of the defined messages as the error box shows it, the input's
// bytes in it as a terminal is shown them (no plain or error line steers a terminal); a success
// gives six numbers in the exact Fixed4 form; every JSON line is valid UTF-8 and one JSON object
// with every field of the state, whose numbers and error are those of the plain line; the stream
// gives the lines' outputs and error lines in order, the same with three jobs as with one.
#include <unistd.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch.h"
#include "cli/output_buffer.h"
#include "core/air_state.h"
#include "core/errors.h"
#include "core/extended.h"
#include "core/number_text.h"
#include "tests/fuzz/check.h"
#include "tests/fuzz/json_check.h"
#include "text/terminal_text.h"

namespace idcalc::fuzz {
namespace {

constexpr std::string_view kFieldCountError = "expected four fields: TYPE;FIRST;SECOND;PRESSURE";
constexpr std::string_view kInputTypeError = "TYPE must be one of 1 to 5";
constexpr std::string_view kNumberFields[] = {
    "barInput",    "pressure",    "pressureFactor", "airTemp",     "moisture",   "enthalpy",
    "humidity",    "wetBulb",     "dewPoint",       "satPressure", "airTempRed", "moistureRed",
    "enthalpyRed", "humidityRed", "wetBulbRed",     "dewPointRed"};
constexpr std::string_view kPlainFields[] = {"airTemp",  "moisture", "enthalpy",
                                             "humidity", "wetBulb",  "dewPoint"};

// "-"? digits, then "." and one to four digits of which the last is not 0; no leading zeros.
bool IsFixed4Text(std::string_view t) {
  if (t.starts_with('-')) t.remove_prefix(1);
  const std::size_t point = t.find('.');
  const std::string_view whole = t.substr(0, point);
  if (whole.empty() || whole.size() > 15 || (whole.size() > 1 && whole[0] == '0')) return false;
  for (const char c : whole)
    if (c < '0' || c > '9') return false;
  if (point == std::string_view::npos) return true;
  const std::string_view fraction = t.substr(point + 1);
  if (fraction.empty() || fraction.size() > 4 || fraction.back() == '0') return false;
  for (const char c : fraction)
    if (c < '0' || c > '9') return false;
  return true;
}

// The raw value of a text of that form (its whole part of at most 15 digits fits 64 bits).
std::int64_t RawOfText(std::string_view t) {
  const bool negative = t.starts_with('-');
  if (negative) t.remove_prefix(1);
  std::int64_t raw = 0;
  int fractionDigits = -1;
  for (const char c : t) {
    if (c == '.') {
      fractionDigits = 0;
      continue;
    }
    raw = raw * 10 + (c - '0');
    if (fractionDigits >= 0) ++fractionDigits;
  }
  for (int i = fractionDigits < 0 ? 0 : fractionDigits; i < 4; ++i) raw *= 10;
  return negative ? -raw : raw;
}

std::vector<std::string_view> Split(std::string_view s, char by) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = s.find(by, start);
    parts.push_back(s.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// A message the calculation of these fields may end with, as the error box shows it.
bool IsCalculationError(std::string_view shown, const std::vector<std::string_view>& fields) {
  for (std::size_t i = 1; i < 4; ++i)
    if (shown == TerminalText(ErrorBoxText(ConversionMessage(fields[i])))) return true;
  for (const std::string_view m :
       {kInvalidMessage, kDivideByZeroMessage, kOverflowMessage, kTempOutOfDiagramMessage,
        kEnthalpyOutOfDiagramMessage, kWetBulbOutOfDiagramMessage})
    if (shown == ErrorBoxText(m)) return true;
  for (const std::string_view m : kTableRefusals)
    if (shown == ErrorBoxText(m)) return true;
  return false;
}

// TYPE as the batch reads it: one digit from 1 to 5, blanks (spaces) around it skipped.
std::string_view TypeDigit(std::string_view t) {
  while (t.starts_with(' ')) t.remove_prefix(1);
  while (t.ends_with(' ')) t.remove_suffix(1);
  return t;
}
bool IsInputType(std::string_view t) {
  t = TypeDigit(t);
  return t.size() == 1 && t[0] >= '1' && t[0] <= '5';
}

struct LineOutput {
  std::string out, err;
};

// Checks line number n; returns what the plain form printed, for the stream check.
LineOutput CheckLine(std::string_view line, std::uint64_t n) {
  cli::OutputBuffer plainOut(-1, 0), jsonOut(-1, 0), plainErr(-1, 0), jsonErr(-1, 0);
  const bool okPlain = cli::ProcessBatchLine(line, n, false, plainOut, plainErr);
  const bool okJson = cli::ProcessBatchLine(line, n, true, jsonOut, jsonErr);
  const std::string plain(plainOut.view()), json(jsonOut.view()), err(plainErr.view());
  Check(okPlain == okJson, "plain and JSON disagree on success");
  Check(jsonErr.view() == err, "plain and JSON name a failing line differently", err);
  if (okPlain) Check(err.empty(), "a line that succeeded is named on standard error", err);

  std::string_view body = line;
  if (body.ends_with('\r')) body.remove_suffix(1);
  if (body.empty()) {
    Check(okPlain && plain == "\n" && json == "\n", "an empty line did not give an empty line");
    return {plain, err};
  }
  Check(plain.ends_with('\n') && plain.find('\n') == plain.size() - 1,
        "a line did not give exactly one plain line", plain);
  Check(json.ends_with('\n') && json.find('\n') == json.size() - 1,
        "a line did not give exactly one JSON line", json);
  const std::string_view plainLine(plain.data(), plain.size() - 1);
  const std::string_view errLine(err.data(), err.empty() ? 0 : err.size() - 1);
  Check(TerminalText(plainLine) == plainLine && TerminalText(errLine) == errLine,
        "a plain or error line holds a byte that steers a terminal", plain + err);
  if (!okPlain)
    Check(plainLine.starts_with("error: ") &&
              err == "line " + std::to_string(n) + ": " + std::string(plainLine.substr(7)) + "\n",
          "a failing line is not named on standard error with its message", err);
  const std::string_view jsonLine(json.data(), json.size() - 1);
  Check(IsValidUtf8(jsonLine), "a JSON line is not valid UTF-8", jsonLine);
  const std::optional<JsonObject> object = ParseFlatJsonObject(jsonLine);
  Check(object.has_value(), "a JSON line is not one JSON object", jsonLine);

  const std::vector<std::string_view> fields = Split(body, ';');
  std::string_view lineError;
  if (fields.size() != 4)
    lineError = kFieldCountError;
  else if (!IsInputType(fields[0]))
    lineError = kInputTypeError;
  if (!lineError.empty()) {
    Check(!okPlain && plainLine == "error: " + std::string(lineError), "wrong line error", plain);
    Check(object->size() == 1 && object->contains("error") && object->at("error").text == lineError,
          "wrong JSON line error", jsonLine);
    return {plain, err};
  }

  Check(object->contains("inputType") && object->at("inputType").text == TypeDigit(fields[0]),
        "JSON inputType is not the line's TYPE", jsonLine);
  // A result's fields are its numbers; a failure's are all null.
  for (const std::string_view name : kNumberFields) {
    const auto it = object->find(name);
    // A wet bulb or dew point the model does not mean is null on a result too.
    const bool mayBeNull = okPlain && (name == "wetBulb" || name == "dewPoint");
    Check(it != object->end() && !it->second.isString &&
              (okPlain ? IsFixed4Text(it->second.text) || (mayBeNull && it->second.text == "null")
                       : it->second.text == "null"),
          okPlain ? "a JSON state field is missing or not a Fixed4 number"
                  : "a failed case's JSON field is missing or not null",
          name);
  }
  Check(object->contains("report") && object->at("report").isString, "JSON has no report");
  if (!okPlain) {
    Check(plainLine.starts_with("error: "), "a failure without an error line", plainLine);
    const std::string_view shown = plainLine.substr(7);
    Check(IsCalculationError(shown, fields), "an error that is not a defined message", shown);
    Check(object->size() == 19 && object->contains("error"), "wrong JSON error object", jsonLine);
    if (IsValidUtf8(body))
      Check(TerminalText(object->at("error").text) == shown, "JSON and plain errors differ",
            jsonLine);
    return {plain, err};
  }
  const std::vector<std::string_view> numbers = Split(plainLine, ';');
  Check(numbers.size() == 6, "a result line without six numbers", plainLine);
  for (std::size_t i = 0; i < 6; ++i) {
    // The wet bulb and the dew point: an empty field where the JSON has null.
    const std::string& inJson = object->at(std::string(kPlainFields[i])).text;
    if (i >= 4 && numbers[i].empty()) {
      Check(inJson == "null", "an empty field that JSON gives as a number", jsonLine);
      continue;
    }
    Check(IsFixed4Text(numbers[i]), "a result that is not a Fixed4 number", numbers[i]);
    Check(inJson == numbers[i], "JSON and plain results differ", jsonLine);
  }
  // A wet bulb or dew point given lies at or below the air temperature, and at or above 0 °C
  // (the table model's, the batch's default).
  for (std::size_t i = 4; i < 6; ++i)
    if (!numbers[i].empty())
      Check(!numbers[i].starts_with('-') && RawOfText(numbers[i]) <= RawOfText(numbers[0]),
            "a wet bulb or dew point given that the model does not mean", plainLine);
  Check(object->size() == 22 && !object->contains("error"), "wrong JSON result object", jsonLine);
  for (const std::string_view colour : {"wetBulbColor", "dewPointColor"}) {
    const auto it = object->find(colour);
    Check(it != object->end() && (it->second.text == "navy" || it->second.text == "maroon"),
          "a line colour is not navy or maroon", jsonLine);
  }
  return {plain, err};
}

// The stream through a pipe, when it fits in the pipe at once.
void CheckStream(std::string_view data, const LineOutput& expected, unsigned jobs) {
  int fds[2];
  if (data.size() > 60000 || ::pipe(fds) != 0) return;
  const bool written =
      ::write(fds[1], data.data(), data.size()) == static_cast<ssize_t>(data.size());
  ::close(fds[1]);
  if (written) {
    cli::OutputBuffer out, err;
    const bool ok = cli::RunBatch(fds[0], out, err, false, jobs);
    Check(out.view() == expected.out, "the stream's output is not the lines' outputs in order");
    Check(err.view() == expected.err, "the stream's error output is not the lines' in order");
    Check(ok == expected.err.empty(), "the stream's success is not that of its lines");
  }
  ::close(fds[0]);
}

}  // namespace
}  // namespace idcalc::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace idcalc;
  using namespace idcalc::fuzz;
  InitFloatingPoint();
  SetDecimalSeparator(".");
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  // A UTF-8 byte-order mark at the input's start is no part of its first line.
  std::string_view text = input;
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<std::string_view> lines = Split(text, '\n');
  if (lines.back().empty()) lines.pop_back();  // after the last line feed: no line
  LineOutput expected;
  std::uint64_t n = 0;
  for (const std::string_view line : lines) {
    const LineOutput one = CheckLine(line, ++n);
    expected.out += one.out;
    expected.err += one.err;
  }
  CheckStream(input, expected, 1);
  CheckStream(input, expected, 3);
  return 0;
}
