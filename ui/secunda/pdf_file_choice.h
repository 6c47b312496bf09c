// Where "Сохранить в PDF…" writes its page: the file dialog, or a replacement a test gives.
#pragma once

#include <QString>

class QWidget;

namespace idcalc {

class PdfFileChoice {
 public:
  virtual ~PdfFileChoice() = default;
  // The file to write, starting from the proposed one; an empty text when the user cancels.
  virtual QString Choose(const QString& proposed, QWidget* parent) = 0;
};

// The save dialog, for PDF files, asking before it replaces a file.
class DialogPdfFileChoice : public PdfFileChoice {
 public:
  QString Choose(const QString& proposed, QWidget* parent) override;
};

}  // namespace idcalc
