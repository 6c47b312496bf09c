// The application object: the error net around event delivery and the locale notice.
#include "app/application.h"

#include <QEvent>

#include "app/decimal_separator.h"
#include "ui/handler.h"

namespace idcalc {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    HandleException(std::current_exception());
    return false;
  }
}

bool TApplication::event(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) RunHandler([] { ApplyLocaleDecimalSeparator(); });
  return QApplication::event(event);
}

}  // namespace idcalc
