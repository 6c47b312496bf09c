// Start-up after the windows are made.
#include "app/start_up.h"

#include <QFileInfo>

#include "app/windows.h"
#include "ui/handler.h"

namespace idcalc {

void StartUp(ProgramWindows& windows, const QStringList& arguments) {
  Form2->show();
  // The diagram window, made on first use, is made here only for a chain to show.
  if (QFileInfo::exists(RecoveryFile::Path()))
    RunHandler([&] {
      windows.Diagram();
      windows.Document().OfferRecovery();
    });
  // "idcalc FILE", as the desktop entry starts it for a chain file (%f).
  if (arguments.size() > 1) {
    const QString path = arguments.at(1);
    RunHandler([&] { windows.Diagram().OpenChainFile(path); });
  }
}

}  // namespace idcalc
