// Where "Печать" gets its printer: the print dialog, or a replacement such as a PDF file.
#pragma once

class QPrintDialog;
class QPrinter;
class QWidget;

namespace idcalc {

class PrintSetup {
 public:
  virtual ~PrintSetup() = default;
  // Prepares the printer; false when the user cancels. Throws when no printer can be offered.
  virtual bool Choose(QPrinter& printer, QWidget* parent) = 0;
};

// The print dialog, offering the printer and the number of copies only.
class DialogPrintSetup : public PrintSetup {
 public:
  bool Choose(QPrinter& printer, QWidget* parent) override;
};

// Sets the dialog to offer the printer and the number of copies only: all pages, no selection, no
// page range, no printing to a file.
void OfferPrinterAndCopiesOnly(QPrintDialog& dialog);

}  // namespace idcalc
