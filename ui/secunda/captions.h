// The entry captions of the calculation window for each input type.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>

#include "core/air_state.h"

namespace idcalc {

// UTF-8 texts, translated by CaptionText; "°С" here is written with the Cyrillic letter С.
struct EntryCaptions {
  const char* header1;
  const char* footer1;
  const char* header2;
  const char* footer2;
};

inline constexpr EntryCaptions kCaptions[] = {
    {QT_TRANSLATE_NOOP("Captions", "Влагосодержание"), QT_TRANSLATE_NOOP("Captions", "г/кГ"),
     QT_TRANSLATE_NOOP("Captions", "Энтальпия"), QT_TRANSLATE_NOOP("Captions", "кДж/кГ")},  // 1
    {QT_TRANSLATE_NOOP("Captions", "Температура"), QT_TRANSLATE_NOOP("Captions", "°С"),
     QT_TRANSLATE_NOOP("Captions", "Энтальпия"), QT_TRANSLATE_NOOP("Captions", "кДж/кГ")},  // 2
    {QT_TRANSLATE_NOOP("Captions", "Температура"), QT_TRANSLATE_NOOP("Captions", "°С"),
     QT_TRANSLATE_NOOP("Captions", "Относительная влажность"),
     QT_TRANSLATE_NOOP("Captions", "%")},  // 3
    {QT_TRANSLATE_NOOP("Captions", "Температура"), QT_TRANSLATE_NOOP("Captions", "°С"),
     QT_TRANSLATE_NOOP("Captions", "Влагосодержание"), QT_TRANSLATE_NOOP("Captions", "г/кГ")},  // 4
    {QT_TRANSLATE_NOOP("Captions", "Температура воздуха"), QT_TRANSLATE_NOOP("Captions", "°С"),
     QT_TRANSLATE_NOOP("Captions", "Температура мокрого термометра"),
     QT_TRANSLATE_NOOP("Captions", "°С")},  // 5
};

// A caption in the program's language.
inline QString CaptionText(const char* caption) {
  return QCoreApplication::translate("Captions", caption);
}

// The captions of an input type; none for a value outside 1 to 5.
constexpr std::optional<EntryCaptions> CaptionsFor(int inputType) {
  if (!IsInputType(inputType)) return std::nullopt;
  return kCaptions[inputType - kMoistureEnthalpy];
}

}  // namespace idcalc
