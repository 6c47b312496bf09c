// The print dialog of the calculation window.
#include "ui/print_setup.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <stdexcept>

namespace idcalc {

bool DialogPrintSetup::Choose(QPrinter& printer, QWidget* parent) {
  if (QPrinterInfo::defaultPrinter().isNull()) {
    throw std::runtime_error("There is no default printer currently selected");
  }
  QPrintDialog dialog(&printer, parent);
  // All pages, no selection, no page range, no printing to a file: printer and copies only.
  dialog.setOptions({});
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace idcalc
