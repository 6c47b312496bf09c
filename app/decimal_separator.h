// The decimal separator that the core reads and writes numbers with, taken from the user's locale.
#pragma once

#include <QString>

namespace idcalc {

// The first character of the locale's decimal separator, or "." when it cannot be read.
QString LocaleDecimalSeparator();

// Hands LocaleDecimalSeparator() to the core.
void ApplyLocaleDecimalSeparator();

}  // namespace idcalc
