// The units and the quantities' symbols as a user reads them, in both languages: the I-d diagram's
// symbols (d, I, F) in Russian, the Mollier chart's (x, h, φ) in English.
#pragma once

#include "core/language.h"

namespace idcalc::words {

// Units; "°С" in Russian is written with the Cyrillic letter С, kilograms as "кГ".
inline constexpr Phrase kDegrees{"°С", "°C"};
inline constexpr Phrase kGramsPerKg{"г/кГ", "g/kg"};
inline constexpr Phrase kKjPerKg{"кДж/кГ", "kJ/kg"};
inline constexpr Phrase kKgPerHour{"кГ/ч", "kg/h"};
inline constexpr Phrase kKilowatts{"кВт", "kW"};
inline constexpr Phrase kWatts{"Вт", "W"};
inline constexpr Phrase kPascals{"Па", "Pa"};
inline constexpr Phrase kKilopascals{"кПа", "kPa"};
inline constexpr Phrase kMmHg{"мм рт. ст.", "mmHg"};
inline constexpr Phrase kMetres{"м", "m"};

// Symbols: moisture content, enthalpy, relative humidity, wet-bulb temperature, dew point.
inline constexpr Phrase kMoisture{"d", "x"};
inline constexpr Phrase kEnthalpy{"I", "h"};
inline constexpr Phrase kHumidity{"F", "φ"};
inline constexpr Phrase kWetBulb{"tм", "twb"};
inline constexpr Phrase kDewPoint{"tр", "tdp"};

}  // namespace idcalc::words
