// The catalogue of the calculation's faults: a small number for each, with its Russian and English
// texts, shared by the tools, the C library and the Python module.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/errors.h"
#include "core/language.h"

namespace idcalc {

// Each fault a calculation can give, by a number that never changes once given (the C library's
// IDCALC_FAULT_ codes and the Python module's `fault` column are these numbers).
enum class FaultCode : std::uint8_t {
  None = 0,
  InputType = 1,         // a TYPE that is none of 1 to 5 (the tools)
  Conversion = 2,        // a text that is no number: its texts name it, as %1
  Invalid = 3,           // 0 / 0, a value beyond 64 bits
  DivideByZero = 4,      // a non-zero value divided by zero
  Overflow = 5,          // a result beyond the extended range
  TempOutOfDiagram = 6,  // the tables: past a band table
  EnthalpyOutOfDiagram = 7,
  WetBulbOutOfDiagram = 8,
  PressureNotPositive = 9,  // the physical model's refusals, each naming its quantity
  TempRange = 10,
  WetBulbRange = 11,
  WetBulbAboveTemp = 12,
  HumidityNegative = 13,
  HumidityAbove100 = 14,
  MoistureNegative = 15,
  MoistureTooLarge = 16,
  EnthalpyTooLarge = 17,
  BeyondSaturation = 18,
  VapourPressure = 19,
  WetBulbPressure = 20,
  // The library's own: its arguments and units.
  Model = 21,                 // no such model
  Pair = 22,                  // an input pair that is none of 1 to 6
  PressureRangePa = 23,       // a pressure in Pa outside its sane range
  PressureRangeMmHg = 24,     // a pressure in mmHg outside its sane range
  DewPointAboveTemp = 25,     // the (t, dew point) pair with the dew point above t
  Argument = 26,              // a NULL pointer or an unknown option of the C API
  PressureOutOfDiagram = 27,  // the tables: a pressure so low that their factor is negative
};

// The highest code in use: codes run from 0 to it without gaps.
inline constexpr std::uint8_t kLastFaultCode = 27;

struct FaultEntry {
  FaultCode code;
  std::string_view key;      // a name for programs: "temp_out_of_diagram"
  std::string_view russian;  // the tools' own text, as they print it today (before the box's ".")
  std::string_view english;
};

// The placeholder that a text with a parameter carries where the parameter goes, in either
// language, as every text with a parameter has it (core/language.h Fill); FaultMessage puts the
// parameter there.
inline constexpr std::string_view kFaultParameter = "%1";

// Every entry, in the order of their codes (None first, with empty texts).
std::span<const FaultEntry> FaultCatalogue();

// The entry of a code, or nothing for a number that is no code.
std::optional<FaultEntry> FaultEntryOf(std::uint8_t code);

// The code of a fault the core reports: by its message, a conversion by its kind.
FaultCode FaultCodeOf(const CalcFault& fault);

// The text of a code in a language, %1 filled with `parameter` (the typed text of a conversion);
// as the core words it, without the error box's final ".".
std::string FaultMessage(FaultCode code, Language language, std::string_view parameter = {});

// A fault the core reports, in a language: the conversion's typed text taken from its message.
std::string FaultMessage(const CalcFault& fault, Language language);

// A fault the core reports as the tools and windows show it, in the current language
// (core/language.h): the catalogue's English where the language is English and the catalogue
// knows the message, else the message as it is (a conversion's text reads the same in both).
// Static storage where it is the catalogue's; else the fault's own message.
std::string_view FaultText(const CalcFault& fault);

}  // namespace idcalc
