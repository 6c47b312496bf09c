// Fuzz target: RunCalculation with any input type and any three texts. The input is up to five
// lines: the input type (a decimal integer, anything else counts as 0), the first, second and
// pressure texts, and optionally the decimal separator (one of kSeparators, else ".").
//
// Each input runs twice, from two different states of marked values. Properties: the outcome is
// a result or one of the defined errors, the same both times; the fields that changed are exactly
// those the input type writes up to some step, in its order, so a fault leaves every later field
// untouched (a fault past the band tables stops right before the step that reads them); a result
// has the report and lines built from the state it leaves.
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/air_state.h"
#include "core/calculation.h"
#include "core/extended.h"
#include "core/number_text.h"
#include "tests/fuzz/check.h"

namespace idcalc::fuzz {
namespace {

enum Field {
  kFirstValue,
  kSecondValue,
  kBarInput,
  kPressure,
  kPressureFactor,
  kAirTemp,
  kMoisture,
  kEnthalpy,
  kHumidity,
  kWetBulb,
  kDewPoint,
  kSatPressure,
  kAirTempRed,
  kMoistureRed,
  kEnthalpyRed,
  kHumidityRed,
  kWetBulbRed,
  kDewPointRed,
  kFieldCount
};

constexpr Fixed4 AirState::*kFixedFields[] = {nullptr,
                                              nullptr,
                                              &AirState::barInput,
                                              &AirState::pressure,
                                              &AirState::pressureFactor,
                                              &AirState::airTemp,
                                              &AirState::moisture,
                                              &AirState::enthalpy,
                                              &AirState::humidity,
                                              &AirState::wetBulb,
                                              &AirState::dewPoint,
                                              &AirState::satPressure,
                                              &AirState::airTempRed,
                                              &AirState::moistureRed,
                                              &AirState::enthalpyRed,
                                              &AirState::humidityRed,
                                              &AirState::wetBulbRed,
                                              &AirState::dewPointRed};

// The order in which each input type writes the state, from the three conversions on.
using Order = std::vector<Field>;
const Order kCompletion = {kMoistureRed, kAirTempRed,  kEnthalpyRed, kHumidityRed,
                           kWetBulbRed,  kDewPointRed, kMoisture,    kWetBulb,
                           kDewPoint,    kAirTemp,     kEnthalpy,    kHumidity};
Order Join(std::initializer_list<Field> head, const Order& tail = {}) {
  Order order = {kFirstValue, kSecondValue, kBarInput};
  order.insert(order.end(), head);
  order.insert(order.end(), tail.begin(), tail.end());
  return order;
}
const Order kOrders[] = {
    Join({kMoisture, kEnthalpy, kPressure, kPressureFactor, kAirTemp, kSatPressure}, kCompletion),
    Join({kAirTemp, kEnthalpy, kMoisture, kPressure, kPressureFactor, kSatPressure}, kCompletion),
    Join({kAirTemp, kHumidity, kPressure, kPressureFactor, kAirTemp, kSatPressure, kHumidityRed,
          kMoistureRed, kEnthalpyRed, kWetBulbRed, kDewPointRed, kMoisture, kAirTemp, kEnthalpy,
          kWetBulb, kDewPoint}),
    Join({kAirTemp, kMoisture, kEnthalpy, kPressure, kPressureFactor, kSatPressure}, kCompletion),
    Join({kAirTemp, kWetBulb, kPressure, kPressureFactor, kAirTemp, kWetBulbRed, kSatPressure,
          kEnthalpyRed, kMoistureRed, kDewPointRed, kHumidityRed, kHumidity, kMoisture, kAirTemp,
          kEnthalpy, kWetBulb, kDewPoint}),
};
const Order kNoMode = Join({});

// Two states whose every field holds a mark: a field written by a calculation differs from its
// mark in at least one of the two runs, whatever value it gets.
constexpr std::int64_t kMarkBase[] = {0x5A5A5A5A5A5A0000, -0x3C3C3C3C3C3C0000};
constexpr long double kMarkValue[] = {7.77e-3000L, -6.66e2000L};

void Mark(int variant) {
  for (int f = kBarInput; f < kFieldCount; ++f)
    (airState.*kFixedFields[f]).raw = kMarkBase[variant] + f;
  airState.firstValue = kMarkValue[variant];
  airState.secondValue = -kMarkValue[variant];
  airState.reportText.clear();
  airState.reportText.append(variant == 0 ? "mark A" : "mark B");
}

struct Outcome {
  std::optional<CalcResult> result;
  FaultKind kind = FaultKind::Conversion;
  std::string message;
  AirState state;
};

Outcome Run(int variant, int type, std::string_view first, std::string_view second,
            std::string_view pressure) {
  Mark(variant);
  airState.inputType = type;
  Outcome o;
  try {
    o.result = RunCalculation(type, first, second, pressure);
  } catch (const CalcError& e) {
    o.kind = e.kind();
    o.message = e.message();
  }
  o.state = airState;
  return o;
}

bool SameValue(long double a, long double b) {
  return std::memcmp(&a, &b, 10) == 0;
}

// Fields that differ from their mark in either run: those the calculation wrote.
std::uint32_t Written(const Outcome& a, const Outcome& b) {
  std::uint32_t written = 0;
  for (int f = 0; f < kFieldCount; ++f) {
    bool marked;
    if (f == kFirstValue || f == kSecondValue) {
      const long double sign = f == kFirstValue ? 1 : -1;
      const long double AirState::*member =
          f == kFirstValue ? &AirState::firstValue : &AirState::secondValue;
      marked = SameValue(a.state.*member, sign * kMarkValue[0]) &&
               SameValue(b.state.*member, sign * kMarkValue[1]);
    } else {
      marked = (a.state.*kFixedFields[f]).raw == kMarkBase[0] + f &&
               (b.state.*kFixedFields[f]).raw == kMarkBase[1] + f;
    }
    if (!marked) written |= 1u << f;
  }
  return written;
}

// The message each fault kind carries.
bool MessageFitsKind(FaultKind kind, std::string_view m) {
  switch (kind) {
    case FaultKind::Invalid:
      return m == kInvalidMessage;
    case FaultKind::DivideByZero:
      return m == kDivideByZeroMessage;
    case FaultKind::Overflow:
      return m == kOverflowMessage;
    case FaultKind::OutOfDiagram:
      return m == kTempOutOfDiagramMessage || m == kEnthalpyOutOfDiagramMessage ||
             m == kWetBulbOutOfDiagramMessage || IsTableRefusal(m);
    default:
      return false;
  }
}

void CheckLine(const ResultLine& line, Fixed4 v, std::string_view label,
               std::string_view negative) {
  if (v.raw >= 0) {
    Check(line.colour == LineColour::Navy, "a line of a value of 0 or more is not navy");
    Check(line.text.view() == std::string(label) + Fixed4ToText(v), "wrong result line");
  } else {
    Check(line.colour == LineColour::Maroon, "a line of a negative value is not maroon");
    Check(line.text.view() == negative, "wrong negative result line");
  }
}

void CheckReport(std::string_view report, const AirState& s) {
  std::size_t start = 0;
  for (const Fixed4 v : {s.airTemp, s.moisture, s.enthalpy, s.humidity}) {
    const std::size_t end = report.find('\r', start);
    Check(end != std::string_view::npos, "the report has fewer than four lines");
    Check(report.substr(start, end - start).ends_with(Fixed4ToText(v)),
          "a report line does not end with its value");
    start = end + 1;
  }
  Check(start == report.size(), "the report goes on after its fourth line");
}

void CheckCase(int type, std::string_view first, std::string_view second,
               std::string_view pressure) {
  const Outcome a = Run(0, type, first, second, pressure);
  const Outcome b = Run(1, type, first, second, pressure);
  const bool hasMode = type >= 1 && type <= 5;

  Check(a.result.has_value() == b.result.has_value() && a.kind == b.kind && a.message == b.message,
        "the outcome depends on the state before the calculation", a.message + " / " + b.message);
  Check(a.state.inputType == type, "the calculation changed the input type");
  const std::uint32_t written = Written(a, b);
  for (int f = kBarInput; f < kFieldCount; ++f)
    if (written & (1u << f))
      Check(a.state.*kFixedFields[f] == b.state.*kFixedFields[f],
            "a written field depends on the state before the calculation");

  // The written fields must be exactly the first `steps` writes of the order.
  const Order& order = hasMode ? kOrders[type - 1] : kNoMode;
  std::optional<std::size_t> steps;
  std::uint32_t prefix = 0;
  for (std::size_t i = 0; i <= order.size(); ++i) {
    if (prefix == written && (i == order.size() || !(prefix & (1u << order[i])))) {
      steps = i;
      break;
    }
    if (i < order.size()) prefix |= 1u << order[i];
  }
  Check(steps.has_value(), "the written fields are not a first part of the input type's order");

  if (a.result) {
    Check(*steps == order.size(), "a calculation succeeded without writing all its fields");
    if (hasMode) {
      Check(a.result->report.view() == b.result->report.view(), "the report depends on the state");
    }
    Check(a.result->report.view() == a.state.reportText.view(), "result and state reports differ");
    CheckReport(a.result->report.view(), a.state);
    CheckLine(a.result->wetBulb, a.state.wetBulb,
              "ТЕМПЕРАТУРА МОКРОГО ТЕРМОМЕТРА,°C,          t=  ",
              "ТЕМПЕРАТУРА МОКРОГО ТЕРМОМЕТРА < 0 !!!");
    if (a.state.moisture.raw == 0)  // dry air has no dew point
      Check(a.result->dewPoint.text.view() == kNoDewPoint.russian &&
                a.result->dewPoint.colour == LineColour::Maroon,
            "dry air's dew-point line is not the maroon one of no dew point");
    else
      CheckLine(a.result->dewPoint, a.state.dewPoint,
                "ТЕМПЕРАТУРА ТОЧКИ РОСЫ,°C,          t=  ", "ТЕМПЕРАТУРА ТОЧКИ РОСЫ < 0 !!!");
    return;
  }

  Check(*steps < order.size(), "a calculation failed after writing all its fields");
  Check(a.state.reportText.view() == "mark A", "a failed calculation wrote the report");
  if (a.kind == FaultKind::Conversion) {
    // The first text that does not convert names the error, and nothing is stored after it.
    const std::string_view texts[] = {first, second, pressure};
    std::size_t failing = 0;
    long double ignored;
    while (failing < 3 && TryTextToValue(texts[failing], DecimalSeparator(), ignored)) ++failing;
    Check(failing < 3, "a conversion error although every text converts");
    Check(a.message == ConversionMessage(texts[failing]), "wrong conversion message", a.message);
    Check(*steps == failing, "a conversion error after storing more than the texts before it");
    return;
  }
  Check(IsFixedMessage(a.message), "an error message that is not one of the defined ones",
        a.message);
  Check(MessageFitsKind(a.kind, a.message), "a message raised with another fault kind", a.message);
  Check(*steps >= 2, "an arithmetic fault before the three texts were converted");
  const Field next = order[*steps];
  if (a.message == kTempOutOfDiagramMessage)
    Check(next == kSatPressure, "temperature out of diagram away from the saturation pressure");
  if (a.message == kEnthalpyOutOfDiagramMessage)
    Check(next == kWetBulbRed && type != 5, "enthalpy out of diagram away from the wet bulb");
  if (a.message == kWetBulbOutOfDiagramMessage)
    Check(next == kEnthalpyRed && type == 5, "wet bulb out of diagram away from its band lookup");
  // The refusals of what no air has, each where its quantity is first known: the entries before
  // anything is calculated from them, a calculated d right after its store, the pressure before
  // it is stored (or its factor right after, when negative).
  const Field last = order[*steps - 1];
  if (a.message == kModelPressureMessage)
    Check(next == kPressure, "a pressure not above 0 refused away from its store");
  // (Types 3 and 5 write the temperature again right after the factor, as its reduced value:
  // nothing after the factor is written when nothing that follows in the order is.)
  const auto wrote = [&](Field f) { return (written & (1u << f)) != 0; };
  if (a.message == kPressureOutOfDiagramMessage)
    Check(wrote(kPressureFactor) && a.state.pressureFactor.raw < 0 && !wrote(kSatPressure) &&
              !wrote(kWetBulbRed),
          "a negative factor refused away from its store");
  if (a.message == kModelHumidityNegativeMessage)
    Check(type == 3 && *steps == 5 && a.state.humidity.raw < 0, "a negative F refused late");
  if (a.message == kModelWetBulbAboveTempMessage)
    Check(type == 5 && *steps == 5 && a.state.wetBulb.raw > a.state.airTemp.raw,
          "a wet bulb above the air refused late");
  if (a.message == kModelMoistureNegativeMessage)
    Check(((type == 1 || type == 4) && *steps == 5 && a.state.moisture.raw < 0) ||
              (type == 2 && last == kMoisture && a.state.moisture.raw < 0) ||
              (type == 5 && last == kMoistureRed && a.state.moistureRed.raw < 0),
          "a negative d refused away from where it is known");
  if (a.message == kModelVapourPressureMessage)
    Check(type == 3 && last == kMoistureRed && a.state.moistureRed.raw < 0,
          "the vapour above the pressure refused away from d");
}

}  // namespace
}  // namespace idcalc::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace idcalc;
  using namespace idcalc::fuzz;
  InitFloatingPoint();
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  std::array<std::string_view, 5> lines;
  for (std::string_view& line : lines) {
    const std::size_t nl = rest.find('\n');
    line = rest.substr(0, nl);
    rest = nl == std::string_view::npos ? std::string_view() : rest.substr(nl + 1);
  }
  int type = 0;
  if (std::from_chars(lines[0].data(), lines[0].data() + lines[0].size(), type).ec != std::errc())
    type = 0;
  std::string_view separator = ".";
  for (const std::string_view listed : kSeparators)
    if (lines[4] == listed) separator = listed;
  SetDecimalSeparator(separator);
  CheckCase(type, lines[1], lines[2], lines[3]);
  return 0;
}
