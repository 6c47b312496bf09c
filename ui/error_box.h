// The error box: the message, the application title as caption, a stop icon and one OK button.
#pragma once

#include <QString>

namespace idcalc {

// The title formed from the executable's path: no directory, nothing from the first "." on, every
// character after the first in lower case, at most 256 characters ("/opt/CALC.EXE" gives "Calc").
QString ApplicationTitle(const QString& executablePath);

// Shows the text as given, application-modal, until the user presses OK.
void ShowErrorBox(const QString& text);

}  // namespace idcalc
