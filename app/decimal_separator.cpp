// Reading the locale's decimal separator.
#include "app/decimal_separator.h"

#include <QLocale>

#include "core/number_text.h"

namespace idcalc {

namespace {

// The numeric locale the way Qt finds it on Unix. QLocale::system() reads the environment once
// per process, so a later notice of a change would go unseen through it.
QLocale NumericLocale() {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const QByteArray name = qgetenv(variable);
    if (!name.isEmpty()) return QLocale(QString::fromLatin1(name));
  }
  return QLocale::system();
}

}  // namespace

QString LocaleDecimalSeparator() {
  const QString separator = NumericLocale().decimalPoint();
  if (separator.isEmpty()) return QStringLiteral(".");
  return separator.left(1);
}

void ApplyLocaleDecimalSeparator() {
  SetDecimalSeparator(LocaleDecimalSeparator().toStdString());
}

}  // namespace idcalc
