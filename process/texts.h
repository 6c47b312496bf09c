// The chain's words in both languages: process names, units, symbols, and quantities written as
// "t₂ = 22 °С".
#pragma once

#include <string>
#include <string_view>

#include "core/calculator.h"
#include "core/fixed4.h"
#include "core/language.h"
#include "process/chain.h"
#include "text/units.h"

namespace idcalc::process {

// Units as the program writes them (text/units.h: in Russian the Cyrillic С in "°С", kilograms
// as "кГ"); none for a ratio.
inline constexpr const Phrase& kDegrees = words::kDegrees;
inline constexpr const Phrase& kGramsPerKg = words::kGramsPerKg;
inline constexpr const Phrase& kKjPerKg = words::kKjPerKg;
inline constexpr Phrase kPercent = Unchanged("%");
inline constexpr const Phrase& kKgPerHour = words::kKgPerHour;
inline constexpr const Phrase& kKilowatts = words::kKilowatts;
inline constexpr Phrase kNoUnit{};

// The symbols of the numbers the processes are given and give: the I-d diagram's in Russian, the
// Mollier chart's in English (x for d, h for I, φ for F).
inline constexpr Phrase kSymbolT2 = Unchanged("t₂");
inline constexpr Phrase kSymbolD2{"d₂", "x₂"};
inline constexpr Phrase kSymbolI2{"I₂", "h₂"};
inline constexpr Phrase kSymbolF{"F", "φ"};
inline constexpr Phrase kSymbolF2{"F₂", "φ₂"};
inline constexpr Phrase kSymbolG = Unchanged("G");

// The flag of a state beyond the saturation curve.
inline constexpr Phrase kFog{"туман", "fog"};
// The flag of a recovery's exhaust outlet whose condensate freezes on the exchanger.
inline constexpr Phrase kFrost{"иней", "frost"};

// The name the table and the drawing give the exhaust outlet of the recovery that makes `state`:
// "П: вытяжка".
std::string ExhaustOutletName(std::string_view state);

// The process's name (kinds.h); heating to a temperature below the start's is dry cooling.
std::string_view ProcessName(const Parameters& p, Fixed4 startTemp);

// Its parameters as the table writes them: "t₂ = 22 °С", "G₁ = 3000 кГ/ч; G₂ = 7000 кГ/ч".
std::string ParametersText(const Parameters& p, std::string_view separator);

// The value's exact text with `separator`.
std::string Number(Fixed4 v, std::string_view separator);

// A wet-bulb temperature or dew point as every view but the batch and the calculation window
// shows it: its text where the model means it (core/model.h Gives), "< 0" where the model gives
// none below 0 °C (SaysBelowZero), "> t" where it lies above the air temperature, as no air's
// does (the tables' lines put it there near saturation).
inline constexpr std::string_view kBelowZero = "< 0";
inline constexpr std::string_view kAboveAir = "> t";
// Which of the two a value the model does not mean is.
inline std::string_view NotMeantMark(Model model, Fixed4 v) {
  return SaysBelowZero(model, v) ? kBelowZero : kAboveAir;
}
// The physical model gives dry air (d = 0) no dew point.
inline constexpr Phrase kNoDewPointShort{"нет", "none"};
std::string WetBulbOrDewPoint(Model model, Fixed4 v, Fixed4 airTemp, std::string_view separator);

// "name = value unit" with the current decimal separator (the one setting of the core), as the
// refusals write their quantities; an empty unit adds nothing.
std::string Quantity(std::string_view name, Fixed4 v, std::string_view unit);
// The same with an explicit separator.
std::string Quantity(std::string_view name, Fixed4 v, std::string_view unit,
                     std::string_view separator);
// The same with the name and the unit in the current language.
std::string Quantity(const Phrase& name, Fixed4 v, const Phrase& unit);
std::string Quantity(const Phrase& name, Fixed4 v, const Phrase& unit, std::string_view separator);

// The calculator's message of a fault as a user reads it, in the current language, without the
// error box's final ".".
std::string CoreMessage(const CalcFault& fault);
std::string CoreMessage(const CalcError& error);

// A heat in W as engineers read it: kW to three decimals (to the nearest watt, half away from
// zero), "31041.9444" W giving "31.042".
std::string Kilowatts(Fixed4 watts, std::string_view separator);

// "P = 101325 Па", or "P = 745 мм рт. ст." for a value below 1200 (taken as mmHg); "Pa", "mmHg"
// in English.
std::string PressureText(Fixed4 barInput, std::string_view separator);

}  // namespace idcalc::process
