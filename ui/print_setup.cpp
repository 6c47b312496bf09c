// The print dialog of the calculation window.
#include "ui/print_setup.h"

#include <QEvent>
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
  OfferPrinterAndCopiesOnly(dialog);
  return dialog.exec() == QDialog::Accepted;
}

namespace {

// Qt's own dialog, built with CUPS, shows its page range, page set and page order whatever its
// options say (the server could pick pages), each time it is shown; hidden once it is: the page
// is one, and all of it prints.
class PagesHidden : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show)
      for (const char* part : {"gbPrintRange", "pageSetCombo", "pageSetLabel", "reverse"})
        if (auto* widget = watched->findChild<QWidget*>(QLatin1String(part))) widget->hide();
    return false;
  }
};

}  // namespace

void OfferPrinterAndCopiesOnly(QPrintDialog& dialog) {
  dialog.setOptions({});
  dialog.installEventFilter(new PagesHidden(&dialog));
}

}  // namespace idcalc
