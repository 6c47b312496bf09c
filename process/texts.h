// The chain's Russian words: process names, units, and quantities written as "t₂ = 22 °С".
#pragma once

#include <string>
#include <string_view>

#include "core/calculator.h"
#include "core/fixed4.h"
#include "core/language.h"
#include "process/chain.h"

namespace idcalc::process {

// Units as the program writes them (Cyrillic С in "°С", kilograms as "кГ").
inline constexpr std::string_view kDegrees = "°С";
inline constexpr std::string_view kGramsPerKg = "г/кГ";
inline constexpr std::string_view kKjPerKg = "кДж/кГ";
inline constexpr std::string_view kPercent = "%";
inline constexpr std::string_view kKgPerHour = "кГ/ч";
inline constexpr std::string_view kKilowatts = "кВт";

// The flag of a state beyond the saturation curve.
inline constexpr Phrase kFog{"туман", "fog"};
// The flag of a recovery's exhaust outlet whose condensate freezes on the exchanger.
inline constexpr std::string_view kFrost = "иней";

// The name the table and the drawing give the exhaust outlet of the recovery that makes `state`.
std::string ExhaustOutletName(std::string_view state);

// The process's name (kinds.h); heating to a temperature below the start's is dry cooling.
std::string_view ProcessName(const Parameters& p, Fixed4 startTemp);

// Its parameters as the table writes them: "t₂ = 22 °С", "G₁ = 3000 кГ/ч; G₂ = 7000 кГ/ч".
std::string ParametersText(const Parameters& p, std::string_view separator);

// The value's exact text with `separator`.
std::string Number(Fixed4 v, std::string_view separator);

// A wet-bulb temperature or dew point as every view but the batch shows it: its text, or "< 0"
// where the model gives none (core/calculator.h Gives).
inline constexpr std::string_view kBelowZero = "< 0";
// The physical model gives dry air (d = 0) no dew point.
inline constexpr Phrase kNoDewPointShort{"нет", "none"};
std::string WetBulbOrDewPoint(Model model, Fixed4 v, std::string_view separator);

// "name = value unit" with the current decimal separator (the one setting of the core), as the
// refusals write their quantities; an empty unit adds nothing.
std::string Quantity(std::string_view name, Fixed4 v, std::string_view unit);
// The same with an explicit separator.
std::string Quantity(std::string_view name, Fixed4 v, std::string_view unit,
                     std::string_view separator);

// A heat in W as engineers read it: kW to three decimals (to the nearest watt, half away from
// zero), "31041.9444" W giving "31.042".
std::string Kilowatts(Fixed4 watts, std::string_view separator);

// "P = 101325 Па", or "P = 745 мм рт. ст." for a value below 1200 (taken as mmHg).
std::string PressureText(Fixed4 barInput, std::string_view separator);

}  // namespace idcalc::process
