// The errors a calculation raises, with their exact messages, and the error-box wording rule.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace idcalc {

enum class FaultKind {
  Conversion,    // a text that is not a number
  Invalid,       // 0 / 0, or a value outside the 64-bit range when stored
  DivideByZero,  // a non-zero value divided by zero
  Overflow,      // a result beyond the extended range
  OutOfDiagram,  // a reduced quantity past the end of a band table
};

inline constexpr std::string_view kInvalidMessage = "Invalid floating point operation";
inline constexpr std::string_view kDivideByZeroMessage = "Floating point division by zero";
inline constexpr std::string_view kOverflowMessage = "Floating point overflow";
inline constexpr std::string_view kTempOutOfDiagramMessage =
    "Температура вне диапазона I-d диаграммы";
inline constexpr std::string_view kEnthalpyOutOfDiagramMessage =
    "Энтальпия вне диапазона I-d диаграммы";
inline constexpr std::string_view kWetBulbOutOfDiagramMessage =
    "Температура мокрого термометра вне диапазона I-d диаграммы";

// The refusals of what cannot be (FaultKind::OutOfDiagram), each naming the quantity: the physical
// model's, where a quantity leaves the domain of its formulas, and the table model's of the
// entries and results that no air has (a pressure not above 0, a negative F or d, a wet bulb
// above the air), with the same words.
inline constexpr std::string_view kModelPressureMessage =
    "Барометрическое давление должно быть больше 0";
inline constexpr std::string_view kModelTempRangeMessage =
    "Температура воздуха вне диапазона от -100 до 100 °C";
inline constexpr std::string_view kModelWetBulbRangeMessage =
    "Температура мокрого термометра вне диапазона от -100 до 100 °C";
inline constexpr std::string_view kModelWetBulbAboveTempMessage =
    "Температура мокрого термометра выше температуры воздуха";
inline constexpr std::string_view kModelHumidityNegativeMessage =
    "Относительная влажность меньше 0";
inline constexpr std::string_view kModelHumidityAbove100Message =
    "Относительная влажность больше 100 %";
inline constexpr std::string_view kModelMoistureNegativeMessage = "Влагосодержание меньше 0";
inline constexpr std::string_view kModelMoistureTooLargeMessage =
    "Влагосодержание вне диапазона чисел калькулятора";
inline constexpr std::string_view kModelEnthalpyTooLargeMessage =
    "Энтальпия вне диапазона чисел калькулятора";
// The table model's refusal of a pressure so low (below 69.9375 Pa) that its factor k is negative.
inline constexpr std::string_view kPressureOutOfDiagramMessage =
    "Барометрическое давление вне диапазона I-d диаграммы";
inline constexpr std::string_view kModelBeyondSaturationMessage =
    "Состояние за линией насыщения: относительная влажность больше 100 %";
inline constexpr std::string_view kModelVapourPressureMessage =
    "Парциальное давление водяного пара не меньше барометрического давления";
inline constexpr std::string_view kModelWetBulbPressureMessage =
    "Давление насыщения при температуре мокрого термометра не меньше барометрического давления";

class CalcError : public std::runtime_error {
 public:
  CalcError(FaultKind kind, const std::string& message)
      : std::runtime_error(message), kind_(kind), message_(message) {}
  FaultKind kind() const { return kind_; }
  // The whole message: what() stops at a NUL byte, which a typed text may carry.
  const std::string& message() const { return message_; }

 private:
  FaultKind kind_;
  std::string message_;
};

// A fault as data, for the paths that carry it out without an exception: its kind and its
// message, one of the fixed messages above (static storage) unless the path says otherwise.
struct CalcFault {
  FaultKind kind = FaultKind::Invalid;
  std::string_view message = kInvalidMessage;
};

// The fault of that kind with its fixed message (any kind but Conversion and OutOfDiagram).
constexpr CalcFault FaultOf(FaultKind kind) {
  switch (kind) {
    case FaultKind::DivideByZero:
      return {kind, kDivideByZeroMessage};
    case FaultKind::Overflow:
      return {kind, kOverflowMessage};
    default:
      return {FaultKind::Invalid, kInvalidMessage};
  }
}

// Raises the arithmetic fault of that kind with its fixed message.
[[noreturn]] void RaiseFault(FaultKind kind);
// Raises the fault as the CalcError of its kind and message.
[[noreturn]] void RaiseFault(const CalcFault& fault);

// "'<text>' is not a valid floating point value", the text exactly as typed.
std::string ConversionMessage(std::string_view text);
[[noreturn]] void RaiseConversionError(std::string_view text);

// The message as the error box shows it: a "." is appended unless the message is empty or its
// last character is "." or a character before it (a blank, an apostrophe, a comma).
std::string ErrorBoxText(std::string_view message);

}  // namespace idcalc
