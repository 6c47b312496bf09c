// The application object: the error net around event delivery, the locale notice and the roles a
// screen reader is given.
#include "app/application.h"

#include <QEvent>
#include <QFont>
#include <QWidget>

#include "app/decimal_separator.h"
#include "ui/accessible_roles.h"
#include "ui/document/settings.h"
#include "ui/handler.h"

namespace idcalc {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  // The windows are laid out for a narrow sans serif; of the Cyrillic fonts Debian has, Liberation
  // Sans keeps the captions within their places, DejaVu Sans is the wider last resort.
  QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                             {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  InstallAccessibleRoles();
  // The one settings store and the data folder are the program's, whichever binary runs the
  // windows.
  setOrganizationName(QString::fromLatin1(kSettingsName));
  setApplicationName(QString::fromLatin1(kSettingsName));
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    HandleException(std::current_exception());
    return false;
  }
}

bool TApplication::event(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) {
    RunHandler([] { ApplyLocaleDecimalSeparator(); });
#ifdef _WIN32
    // QApplication passes the change on to the widgets everywhere but on Windows.
    for (QWidget* widget : allWidgets()) {
      QEvent change(QEvent::LocaleChange);
      sendEvent(widget, &change);
    }
#endif
  }
  return QApplication::event(event);
}

}  // namespace idcalc
