// The application object: the error net around event delivery, the locale notice and the roles a
// screen reader is given.
#include "app/application.h"

#include <QEvent>
#include <QFont>

#include "app/decimal_separator.h"
#include "ui/accessible_roles.h"
#include "ui/ending.h"
#include "ui/handler.h"

namespace idcalc {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  // The windows are laid out for a narrow sans serif; of the Cyrillic fonts Debian has, Liberation
  // Sans keeps the captions within their places, DejaVu Sans is the wider last resort.
  QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                             {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  InstallAccessibleRoles();
  // The settings (the recent files) and the recovery file are the program's, whichever binary
  // runs the windows.
  setApplicationName(QStringLiteral("idcalc"));
#ifdef _WIN32
  // In the registry under HKEY_CURRENT_USER\Software\idcalc\idcalc, beside the model's setting,
  // not under Qt's "Unknown Organization".
  setOrganizationName(QStringLiteral("idcalc"));
#endif
  connect(this, &QGuiApplication::commitDataRequest, this, &CommitSessionData);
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
  if (event->type() == QEvent::LocaleChange) RunHandler([] { ApplyLocaleDecimalSeparator(); });
  return QApplication::event(event);
}

}  // namespace idcalc
