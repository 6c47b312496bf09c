// The central error handler behind every window handler.
#include "ui/handler.h"

#include <QString>

#include "core/errors.h"
#include "core/extended.h"
#include "core/fault_texts.h"
#include "ui/error_box.h"

namespace idcalc {

namespace {

bool IsArithmeticFault(FaultKind kind) {
  return kind == FaultKind::Invalid || kind == FaultKind::DivideByZero ||
         kind == FaultKind::Overflow;
}

}  // namespace

void HandleException(std::exception_ptr error) noexcept {
  std::string message;
  try {
    std::rethrow_exception(error);
  } catch (const CalcError& e) {
    if (IsArithmeticFault(e.kind())) InitFloatingPoint();
    message = FaultText({e.kind(), e.message()});
  } catch (const std::exception& e) {
    message = e.what();
  } catch (...) {
    message = "Unknown error";
  }
  ShowErrorBox(QString::fromStdString(ErrorBoxText(message)));
}

}  // namespace idcalc
