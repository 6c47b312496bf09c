// What start-up does once the windows exist: the chooser, the recovered chain, the file named on
// the command line.
#pragma once

#include <QStringList>

namespace idcalc {

class ProgramWindows;

// Shows the chooser; offers the chain a crashed session left; then opens the chain file that
// `arguments` (the application's, the program first) name, in the diagram window. Reports a
// file that cannot be opened in the error box, the chooser still open.
void StartUp(ProgramWindows& windows, const QStringList& arguments);

}  // namespace idcalc
