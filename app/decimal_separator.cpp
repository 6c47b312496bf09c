// Reading the locale's decimal separator.
#include "app/decimal_separator.h"

#include <QLocale>
#include <cstdio>
#include <string>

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
  // A separator that could be part of a number (a digit, a sign, an exponent letter, a blank) would
  // make entries ambiguous: such a locale gets "." instead, with a warning.
  const std::string separator = LocaleDecimalSeparator().toStdString();
  if (const std::string_view problem = DecimalSeparatorProblem(separator); !problem.empty()) {
    std::fprintf(stderr,
                 "idcalc: the locale's decimal separator '%s' cannot be used (%.*s); using '.'\n",
                 separator.c_str(), static_cast<int>(problem.size()), problem.data());
    SetDecimalSeparator(".");
    return;
  }
  SetDecimalSeparator(separator);
}

}  // namespace idcalc
