// The entry captions of the calculation window for each input type.
#pragma once

#include <optional>

#include "core/air_state.h"

namespace idcalc {

// UTF-8 texts; "°С" here is written with the Cyrillic letter С.
struct EntryCaptions {
  const char* header1;
  const char* footer1;
  const char* header2;
  const char* footer2;
};

inline constexpr EntryCaptions kCaptions[] = {
    {"Влагосодержание", "г/кГ", "Энтальпия", "кДж/кГ"},                     // 1
    {"Температура", "°С", "Энтальпия", "кДж/кГ"},                           // 2
    {"Температура", "°С", "Относительная влажность", "%"},                  // 3
    {"Температура", "°С", "Влагосодержание", "г/кГ"},                       // 4
    {"Температура воздуха", "°С", "Температура мокрого термометра", "°С"},  // 5
};

// The captions of an input type; none for a value outside 1 to 5.
constexpr std::optional<EntryCaptions> CaptionsFor(int inputType) {
  if (!IsInputType(inputType)) return std::nullopt;
  return kCaptions[inputType - kMoistureEnthalpy];
}

}  // namespace idcalc
