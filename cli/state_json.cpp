// JSON objects of the calculation state: keys, labels and colours as bytes joined at compile time,
// only the numbers and the user's texts written per case.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "cli/json.h"
#include "core/air_state.h"
#include "core/calculation.h"

namespace idcalc::cli {
namespace {

// Bytes that stand in a JSON string as they are: no quote, backslash or control character.
constexpr bool IsPlainJson(std::string_view s) {
  for (const char c : s)
    if (static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\\') return false;
  return true;
}

// The parts joined into one array at compile time, so each is copied with a fixed length.
template <const std::string_view&... Parts>
constexpr auto kJoined = [] {
  std::array<char, (Parts.size() + ... + 0)> joined{};
  std::size_t at = 0;
  ((std::copy(Parts.begin(), Parts.end(), joined.begin() + at), at += Parts.size()), ...);
  return joined;
}();

template <std::size_t N>
void Put(char*& o, const std::array<char, N>& bytes) {
  std::memcpy(o, bytes.data(), N);
  o += N;
}

// The labels go into JSON strings unescaped; a label that needed escaping would fail here.
static_assert(IsPlainJson(kTempLabel) && IsPlainJson(kMoistureLabel) &&
              IsPlainJson(kEnthalpyLabel) && IsPlainJson(kHumidityLabel) &&
              IsPlainJson(kWetBulbLabel) && IsPlainJson(kWetBulbNegative) &&
              IsPlainJson(kDewPointLabel) && IsPlainJson(kDewPointNegative));

constexpr std::string_view kOpen = "{\"inputType\":";
constexpr std::string_view kBarInput = ",\"barInput\":";
constexpr std::string_view kPressure = ",\"pressure\":";
constexpr std::string_view kPressureFactor = ",\"pressureFactor\":";
constexpr std::string_view kAirTemp = ",\"airTemp\":";
constexpr std::string_view kMoisture = ",\"moisture\":";
constexpr std::string_view kEnthalpy = ",\"enthalpy\":";
constexpr std::string_view kHumidity = ",\"humidity\":";
constexpr std::string_view kWetBulb = ",\"wetBulb\":";
constexpr std::string_view kDewPoint = ",\"dewPoint\":";
constexpr std::string_view kSatPressure = ",\"satPressure\":";
constexpr std::string_view kAirTempRed = ",\"airTempRed\":";
constexpr std::string_view kMoistureRed = ",\"moistureRed\":";
constexpr std::string_view kEnthalpyRed = ",\"enthalpyRed\":";
constexpr std::string_view kHumidityRed = ",\"humidityRed\":";
constexpr std::string_view kWetBulbRed = ",\"wetBulbRed\":";
constexpr std::string_view kDewPointRed = ",\"dewPointRed\":";
constexpr std::string_view kReport = ",\"report\":";
constexpr std::string_view kQuote = "\"";
constexpr std::string_view kCr = "\\r";  // the report's carriage return, escaped
constexpr std::string_view kWetBulbLine = ",\"wetBulbLine\":\"";
constexpr std::string_view kWetBulbColour = "\",\"wetBulbColor\":\"";
constexpr std::string_view kDewPointLine = "\",\"dewPointLine\":\"";
constexpr std::string_view kDewPointColour = "\",\"dewPointColor\":\"";
constexpr std::string_view kNavy = "navy";
constexpr std::string_view kMaroon = "maroon";
constexpr std::string_view kClose = "\"}";
constexpr std::string_view kError = ",\"error\":\"";

// JSON numbers always use ".".
constexpr DecimalBytes kPoint = {{'.'}, 1};

// {"inputType":N, written at o.
char* WriteOpen(char* o, int inputType) {
  Put(o, kJoined<kOpen>);
  if (inputType >= 0 && inputType <= 9) {
    *o++ = static_cast<char>('0' + inputType);
  } else {
    std::uint64_t t = static_cast<std::uint64_t>(inputType);
    if (inputType < 0) {
      *o++ = '-';
      t = 0 - t;
    }
    o = bulk::WriteDecimal(o, t & 0xFFFFFFFFu);
  }
  return o;
}

// The same with each of the sixteen fields null: a failed case has no numbers, never the zeros
// or entries a calculation left behind, which a reader would take for results.
constexpr std::string_view kNull = "null";
char* WriteNullFields(char* o, int inputType) {
  o = WriteOpen(o, inputType);
  Put(o, kJoined<kBarInput, kNull, kPressure, kNull, kPressureFactor, kNull, kAirTemp, kNull,
                 kMoisture, kNull, kEnthalpy, kNull, kHumidity, kNull, kWetBulb, kNull, kDewPoint,
                 kNull, kSatPressure, kNull, kAirTempRed, kNull, kMoistureRed, kNull, kEnthalpyRed,
                 kNull, kHumidityRed, kNull, kWetBulbRed, kNull, kDewPointRed, kNull>);
  return o;
}

// {"inputType":N and the sixteen Fixed4 fields, written at o.
char* WriteFields(char* o, const AirState& s) {
  o = WriteOpen(o, s.inputType);
  Put(o, kJoined<kBarInput>);
  o = WriteFixed4(o, s.barInput, kPoint);
  Put(o, kJoined<kPressure>);
  o = WriteFixed4(o, s.pressure, kPoint);
  Put(o, kJoined<kPressureFactor>);
  o = WriteFixed4(o, s.pressureFactor, kPoint);
  Put(o, kJoined<kAirTemp>);
  o = WriteFixed4(o, s.airTemp, kPoint);
  Put(o, kJoined<kMoisture>);
  o = WriteFixed4(o, s.moisture, kPoint);
  Put(o, kJoined<kEnthalpy>);
  o = WriteFixed4(o, s.enthalpy, kPoint);
  Put(o, kJoined<kHumidity>);
  o = WriteFixed4(o, s.humidity, kPoint);
  Put(o, kJoined<kWetBulb>);
  o = WriteFixed4(o, s.wetBulb, kPoint);
  Put(o, kJoined<kDewPoint>);
  o = WriteFixed4(o, s.dewPoint, kPoint);
  Put(o, kJoined<kSatPressure>);
  o = WriteFixed4(o, s.satPressure, kPoint);
  Put(o, kJoined<kAirTempRed>);
  o = WriteFixed4(o, s.airTempRed, kPoint);
  Put(o, kJoined<kMoistureRed>);
  o = WriteFixed4(o, s.moistureRed, kPoint);
  Put(o, kJoined<kEnthalpyRed>);
  o = WriteFixed4(o, s.enthalpyRed, kPoint);
  Put(o, kJoined<kHumidityRed>);
  o = WriteFixed4(o, s.humidityRed, kPoint);
  Put(o, kJoined<kWetBulbRed>);
  o = WriteFixed4(o, s.wetBulbRed, kPoint);
  Put(o, kJoined<kDewPointRed>);
  return WriteFixed4(o, s.dewPointRed, kPoint);
}

// Room for the fields: 54 bytes of keys and numbers each at most, with a separator copy's slack.
constexpr std::size_t kFieldsRoom = 17 * 64;
// Room for the report and the lines: labels of at most 96 bytes, numbers with escaped separators.
constexpr std::size_t kTextsRoom = 6 * (96 + kFixed4Room) + 128;

}  // namespace

MessageText ErrorBoxPieces(const CalcFault& fault, std::string_view text) {
  if (fault.kind == FaultKind::Conversion)
    return {{"'", text, "' is not a valid floating point value."}};
  // The error box's period, after a message that ends in a letter or digit.
  const bool period =
      !fault.message.empty() && static_cast<unsigned char>(fault.message.back()) > '.';
  return {{fault.message, period ? "." : ""}};
}

DecimalBytes JsonSeparator(std::string_view separator) {
  char escaped[JsonStringRoom(4)];
  const std::string_view first = separator.substr(0, 4);
  return DecimalBytes::Of(
      {escaped, static_cast<std::size_t>(WriteJsonStringBody(escaped, first) - escaped)});
}

void AppendResultJson(OutputBuffer& out, const AirState& s, const DecimalBytes& reportSeparator) {
  char* const start = out.tail(kFieldsRoom + kTextsRoom);
  char* o = WriteFields(start, s);
  Put(o, kJoined<kReport, kQuote, kTempLabel>);
  o = WriteFixed4(o, s.airTemp, reportSeparator);
  Put(o, kJoined<kCr, kMoistureLabel>);
  o = WriteFixed4(o, s.moisture, reportSeparator);
  Put(o, kJoined<kCr, kEnthalpyLabel>);
  o = WriteFixed4(o, s.enthalpy, reportSeparator);
  Put(o, kJoined<kCr, kHumidityLabel>);
  o = WriteFixed4(o, s.humidity, reportSeparator);
  Put(o, kJoined<kCr, kQuote, kWetBulbLine>);
  // Each line: the number line when the value is 0 or above, the warning otherwise.
  if (s.wetBulb.raw >= 0) {
    Put(o, kJoined<kWetBulbLabel>);
    o = WriteFixed4(o, s.wetBulb, reportSeparator);
    Put(o, kJoined<kWetBulbColour, kNavy, kDewPointLine>);
  } else {
    Put(o, kJoined<kWetBulbNegative, kWetBulbColour, kMaroon, kDewPointLine>);
  }
  if (s.dewPoint.raw >= 0) {
    Put(o, kJoined<kDewPointLabel>);
    o = WriteFixed4(o, s.dewPoint, reportSeparator);
    Put(o, kJoined<kDewPointColour, kNavy, kClose>);
  } else {
    Put(o, kJoined<kDewPointNegative, kDewPointColour, kMaroon, kClose>);
  }
  out.commit(static_cast<std::size_t>(o - start));
}

void AppendFailureJson(OutputBuffer& out, const AirState& s, const MessageText& error) {
  char* const start = out.tail(kFieldsRoom + 16);
  char* o = WriteNullFields(start, s.inputType);
  Put(o, kJoined<kReport>);
  out.commit(static_cast<std::size_t>(o - start));
  AppendJsonString(out, s.reportText.view());
  out.append(kError);
  for (const std::string_view piece : error.pieces) AppendJsonStringBody(out, piece);
  out.append(kClose);
}

}  // namespace idcalc::cli
