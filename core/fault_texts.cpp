// The fault catalogue: the Russian texts are the core's own constants, so the two never differ.
#include "core/fault_texts.h"

#include <array>

#include "core/air_state.h"

namespace idcalc {
namespace {

// The conversion's text, around the typed text: ConversionMessage's wording.
constexpr std::string_view kConversionTemplate = "'%1' is not a valid floating point value";
constexpr std::string_view kConversionTail = "' is not a valid floating point value";

using C = FaultCode;
constexpr std::array<FaultEntry, kLastFaultCode + 1> kCatalogue{{
    {C::None, "none", "", ""},
    {C::InputType, "input_type", kInputTypeMessage, "TYPE must be one of 1 to 5"},
    {C::Conversion, "conversion", kConversionTemplate, kConversionTemplate},
    {C::Invalid, "invalid", kInvalidMessage, "Invalid floating point operation"},
    {C::DivideByZero, "divide_by_zero", kDivideByZeroMessage, "Floating point division by zero"},
    {C::Overflow, "overflow", kOverflowMessage, "Floating point overflow"},
    {C::TempOutOfDiagram, "temp_out_of_diagram", kTempOutOfDiagramMessage,
     "Temperature outside the range of the I-d diagram"},
    {C::EnthalpyOutOfDiagram, "enthalpy_out_of_diagram", kEnthalpyOutOfDiagramMessage,
     "Enthalpy outside the range of the I-d diagram"},
    {C::WetBulbOutOfDiagram, "wet_bulb_out_of_diagram", kWetBulbOutOfDiagramMessage,
     "Wet-bulb temperature outside the range of the I-d diagram"},
    {C::PressureNotPositive, "pressure_not_positive", kModelPressureMessage,
     "Barometric pressure must be above 0"},
    {C::TempRange, "temp_range", kModelTempRangeMessage,
     "Air temperature outside the range -100 to 100 °C"},
    {C::WetBulbRange, "wet_bulb_range", kModelWetBulbRangeMessage,
     "Wet-bulb temperature outside the range -100 to 100 °C"},
    {C::WetBulbAboveTemp, "wet_bulb_above_temp", kModelWetBulbAboveTempMessage,
     "Wet-bulb temperature above the air temperature"},
    {C::HumidityNegative, "humidity_negative", kModelHumidityNegativeMessage,
     "Relative humidity below 0"},
    {C::HumidityAbove100, "humidity_above_100", kModelHumidityAbove100Message,
     "Relative humidity above 100 %"},
    {C::MoistureNegative, "moisture_negative", kModelMoistureNegativeMessage,
     "Moisture content below 0"},
    {C::MoistureTooLarge, "moisture_too_large", kModelMoistureTooLargeMessage,
     "Moisture content outside the calculator's range of numbers"},
    {C::EnthalpyTooLarge, "enthalpy_too_large", kModelEnthalpyTooLargeMessage,
     "Enthalpy outside the calculator's range of numbers"},
    {C::BeyondSaturation, "beyond_saturation", kModelBeyondSaturationMessage,
     "State beyond the saturation line: relative humidity above 100 %"},
    {C::VapourPressure, "vapour_pressure", kModelVapourPressureMessage,
     "Partial pressure of the water vapour not below the barometric pressure"},
    {C::WetBulbPressure, "wet_bulb_pressure", kModelWetBulbPressureMessage,
     "Saturation pressure at the wet-bulb temperature not below the barometric pressure"},
    {C::Model, "model", "Нет такой модели", "No such model"},
    {C::Pair, "pair", "Пара величин должна быть одной из 1 - 6",
     "The input pair must be one of 1 to 6"},
    {C::PressureRangePa, "pressure_range_pa",
     "Барометрическое давление вне диапазона от 10000 до 10000000 Па",
     "Barometric pressure outside the range 10000 to 10000000 Pa"},
    {C::PressureRangeMmHg, "pressure_range_mmhg",
     "Барометрическое давление вне диапазона от 75 до 1125 мм рт. ст.",
     "Barometric pressure outside the range 75 to 1125 mmHg"},
    {C::DewPointAboveTemp, "dew_point_above_temp",
     "Температура точки росы выше температуры воздуха", "Dew point above the air temperature"},
    {C::Argument, "argument", "Аргумент - нулевой указатель или неизвестный параметр",
     "An argument is a NULL pointer or an unknown option"},
    {C::PressureOutOfDiagram, "pressure_out_of_diagram", kPressureOutOfDiagramMessage,
     "Barometric pressure outside the I-d diagram's range"},
}};

constexpr bool CodesInOrder() {
  for (std::size_t i = 0; i < kCatalogue.size(); ++i)
    if (static_cast<std::size_t>(kCatalogue[i].code) != i) return false;
  return true;
}
static_assert(CodesInOrder(), "each entry at the index of its code");

}  // namespace

std::span<const FaultEntry> FaultCatalogue() {
  return kCatalogue;
}

std::optional<FaultEntry> FaultEntryOf(std::uint8_t code) {
  if (code > kLastFaultCode) return std::nullopt;
  return kCatalogue[code];
}

FaultCode FaultCodeOf(const CalcFault& fault) {
  if (fault.kind == FaultKind::Conversion) return C::Conversion;
  // The fixed messages are few; faults are rarer than the calculations around them.
  for (const FaultEntry& e : kCatalogue)
    if (e.code != C::None && e.code != C::Conversion && e.russian == fault.message) return e.code;
  switch (fault.kind) {
    case FaultKind::DivideByZero:
      return C::DivideByZero;
    case FaultKind::Overflow:
      return C::Overflow;
    default:
      return C::Invalid;
  }
}

std::string FaultMessage(FaultCode code, Language language, std::string_view parameter) {
  const FaultEntry& e = kCatalogue[static_cast<std::size_t>(code)];
  return Fill(language == Language::Russian ? e.russian : e.english, {parameter});
}

std::string_view FaultText(const CalcFault& fault) {
  if (CurrentLanguage() == Language::Russian || fault.kind == FaultKind::Conversion)
    return fault.message;
  for (const FaultEntry& e : kCatalogue)
    if (e.code != C::None && e.code != C::Conversion && e.russian == fault.message)
      return e.english;
  return fault.message;
}

std::string FaultMessage(const CalcFault& fault, Language language) {
  const FaultCode code = FaultCodeOf(fault);
  if (code != C::Conversion) return FaultMessage(code, language);
  std::string_view typed = fault.message;
  if (typed.size() >= 1 + kConversionTail.size() && typed.front() == '\'' &&
      typed.ends_with(kConversionTail))
    typed = typed.substr(1, typed.size() - 1 - kConversionTail.size());
  return FaultMessage(code, language, typed);
}

}  // namespace idcalc
