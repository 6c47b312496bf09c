// The JSON object of a calculated state, the one writer for every model: keys, labels and colours
// as bytes prepared at compile time, only the numbers and the user's texts written per case.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

#include "cli/json.h"
#include "core/calculation.h"
#include "core/fault_texts.h"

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

// The report's labels in one language, as named texts for the joins.
template <Language L>
struct Labels {
  static constexpr std::string_view temp = In(L, kTempLabel);
  static constexpr std::string_view moisture = In(L, kMoistureLabel);
  static constexpr std::string_view enthalpy = In(L, kEnthalpyLabel);
  static constexpr std::string_view humidity = In(L, kHumidityLabel);
  static constexpr std::string_view wetBulb = In(L, kWetBulbLabel);
  static constexpr std::string_view wetBulbNegative = In(L, kWetBulbNegative);
  static constexpr std::string_view dewPoint = In(L, kDewPointLabel);
  static constexpr std::string_view dewPointNegative = In(L, kDewPointNegative);
  static constexpr std::string_view noDewPoint = In(L, kNoDewPoint);

  // The labels go into JSON strings unescaped; a label that needed escaping would fail here.
  static_assert(IsPlainJson(temp) && IsPlainJson(moisture) && IsPlainJson(enthalpy) &&
                IsPlainJson(humidity) && IsPlainJson(wetBulb) && IsPlainJson(wetBulbNegative) &&
                IsPlainJson(dewPoint) && IsPlainJson(dewPointNegative) && IsPlainJson(noDewPoint));
};

// The key of each field with its comma and colon, in StateField's order: every key of a state's
// object is spelled here, and only here. Copied 24 bytes at a time.
struct FieldKey {
  char bytes[24];
  std::size_t size;
};
constexpr FieldKey Key(std::string_view name) {
  FieldKey k{};
  k.bytes[0] = ',';
  k.bytes[1] = '"';
  std::copy(name.begin(), name.end(), k.bytes + 2);
  k.bytes[name.size() + 2] = '"';
  k.bytes[name.size() + 3] = ':';
  k.size = name.size() + 4;
  return k;
}
constexpr FieldKey kFieldKeys[kStateFieldCount] = {
    Key("barInput"),      Key("pressure"),    Key("pressureFactor"), Key("airTemp"),
    Key("moisture"),      Key("enthalpy"),    Key("humidity"),       Key("wetBulb"),
    Key("dewPoint"),      Key("satPressure"), Key("airTempRed"),     Key("moistureRed"),
    Key("enthalpyRed"),   Key("humidityRed"), Key("wetBulbRed"),     Key("dewPointRed"),
    Key("vapourPressure")};
// The order of the fields in the object: the partial pressure beside the saturation pressure.
constexpr StateField kJsonOrder[kStateFieldCount] = {
    StateField::BarInput,    StateField::Pressure,       StateField::PressureFactor,
    StateField::AirTemp,     StateField::Moisture,       StateField::Enthalpy,
    StateField::Humidity,    StateField::WetBulb,        StateField::DewPoint,
    StateField::SatPressure, StateField::VapourPressure, StateField::AirTempRed,
    StateField::MoistureRed, StateField::EnthalpyRed,    StateField::HumidityRed,
    StateField::WetBulbRed,  StateField::DewPointRed};

constexpr std::string_view kOpen = "{\"inputType\":";
constexpr std::string_view kModelKey = ",\"model\":\"";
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
constexpr std::string_view kNull = "null";
constexpr std::string_view kEmptyReport = ",\"report\":\"\"";
constexpr std::string_view kErrorOpen = "{\"error\":\"";
constexpr std::string_view kError = ",\"error\":\"";

// JSON numbers always use ".".
constexpr DecimalBytes kPoint = {{'.'}, 1};

// {"inputType":N and, for any model but the default, "model", written at o.
char* WriteHead(char* o, Model m, int inputType) {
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
  if (!m.isDefault()) {
    Put(o, kJoined<kModelKey>);
    o = WriteJsonStringBody(o, m.key());
    *o++ = '"';
  }
  return o;
}

// The fields of `fields`, each key and its number (null for a dew point the state has not).
// Each field of `fields` in the object's order: its key and its number, or null for a wet bulb
// or dew point the state has not (`given` false: the model does not mean it, or dry air).
char* WriteFields(char* o, StateFields fields, const ModelState& s, bool wetBulbGiven,
                  bool dewPointGiven) {
  for (const StateField f : kJsonOrder) {
    if ((fields & FieldBit(f)) == 0) continue;
    const FieldKey& key = kFieldKeys[static_cast<unsigned>(f)];
    std::memcpy(o, key.bytes, sizeof key.bytes);
    o += key.size;
    if ((f == StateField::WetBulb && !wetBulbGiven) ||
        (f == StateField::DewPoint && !dewPointGiven)) {
      Put(o, kJoined<kNull>);
      continue;
    }
    o = WriteFixed4(o, s[f], kPoint);
  }
  return o;
}

// Room for the head and the fields: a key of 24 bytes and a number of kFixed4Room each.
constexpr std::size_t kFieldsRoom = 64 + kStateFieldCount * (24 + kFixed4Room);
// Room for the report and the lines: labels of at most 96 bytes, numbers with escaped separators.
constexpr std::size_t kTextsRoom = 6 * (96 + kFixed4Room) + 128;

}  // namespace

MessageText ErrorBoxPieces(const CalcFault& fault, std::string_view text) {
  if (fault.kind == FaultKind::Conversion)
    return {{"'", text, "' is not a valid floating point value."}};
  // The error box's period, after a message that ends in a letter or digit.
  const std::string_view message = FaultText(fault);
  const bool period = !message.empty() && static_cast<unsigned char>(message.back()) > '.';
  return {{message, period ? "." : ""}};
}

DecimalBytes JsonSeparator(std::string_view separator) {
  char escaped[JsonStringRoom(4)];
  const std::string_view first = separator.substr(0, 4);
  return DecimalBytes::Of(
      {escaped, static_cast<std::size_t>(WriteJsonStringBody(escaped, first) - escaped)});
}

namespace {

// The object with the report's labels of the language L.
template <Language L>
void AppendStateJsonIn(OutputBuffer& out, Model m, const ModelState& s,
                       const DecimalBytes& reportSeparator) {
  using T = Labels<L>;
  char* const start = out.tail(kFieldsRoom + JsonStringRoom(m.key().size()) + kTextsRoom);
  const Reading r = ReadingOf(s);
  char* o = WriteFields(WriteHead(start, m, s.inputType), m->fields, s, Gives(m, r.wetBulb, r.t),
                        r.hasDewPoint && Gives(m, r.dewPoint, r.t));
  Put(o, kJoined<kReport, kQuote, T::temp>);
  o = WriteFixed4(o, r.t, reportSeparator);
  Put(o, kJoined<kCr, T::moisture>);
  o = WriteFixed4(o, r.d, reportSeparator);
  Put(o, kJoined<kCr, T::enthalpy>);
  o = WriteFixed4(o, r.I, reportSeparator);
  Put(o, kJoined<kCr, T::humidity>);
  o = WriteFixed4(o, r.F, reportSeparator);
  Put(o, kJoined<kCr, kQuote, kWetBulbLine>);
  // Each line as the window shows it: the number where the model gives the value, the warning
  // otherwise (core/calculation.h ResultTexts).
  if (!SaysBelowZero(m, r.wetBulb)) {
    Put(o, kJoined<T::wetBulb>);
    o = WriteFixed4(o, r.wetBulb, reportSeparator);
    Put(o, kJoined<kWetBulbColour, kNavy, kDewPointLine>);
  } else {
    Put(o, kJoined<T::wetBulbNegative, kWetBulbColour, kMaroon, kDewPointLine>);
  }
  if (!r.hasDewPoint) {
    Put(o, kJoined<T::noDewPoint, kDewPointColour, kMaroon, kClose>);
  } else if (!SaysBelowZero(m, r.dewPoint)) {
    Put(o, kJoined<T::dewPoint>);
    o = WriteFixed4(o, r.dewPoint, reportSeparator);
    Put(o, kJoined<kDewPointColour, kNavy, kClose>);
  } else {
    Put(o, kJoined<T::dewPointNegative, kDewPointColour, kMaroon, kClose>);
  }
  out.commit(static_cast<std::size_t>(o - start));
}

}  // namespace

void AppendStateJson(OutputBuffer& out, Model m, const ModelState& s,
                     const DecimalBytes& reportSeparator) {
  if (CurrentLanguage() == Language::English)
    AppendStateJsonIn<Language::English>(out, m, s, reportSeparator);
  else
    AppendStateJsonIn<Language::Russian>(out, m, s, reportSeparator);
}

void AppendFailureJson(OutputBuffer& out, Model m, const ModelState& s, const MessageText& error) {
  char* const start = out.tail(kFieldsRoom + JsonStringRoom(m.key().size()) + 16);
  char* o = WriteHead(start, m, s.inputType);
  // A failed case has no numbers: the keys of a result, each null, never the zeros or entries a
  // calculation left behind, which a reader would take for results (a mean over a column).
  for (const StateField f : kJsonOrder) {
    if ((m->fields & FieldBit(f)) == 0) continue;
    const FieldKey& key = kFieldKeys[static_cast<unsigned>(f)];
    std::memcpy(o, key.bytes, sizeof key.bytes);
    o += key.size;
    Put(o, kJoined<kNull>);
  }
  if (m->failureFields != 0) Put(o, kJoined<kEmptyReport>);
  Put(o, kJoined<kError>);
  out.commit(static_cast<std::size_t>(o - start));
  for (const std::string_view piece : error.pieces) AppendJsonStringBody(out, piece);
  out.append(kClose);
}

void AppendErrorJson(OutputBuffer& out, const MessageText& error) {
  out.append(kErrorOpen);
  for (const std::string_view piece : error.pieces) AppendJsonStringBody(out, piece);
  out.append(kClose);
}

}  // namespace idcalc::cli
