// The save dialog of "Сохранить в PDF…".
#include "ui/secunda/pdf_file_choice.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>

namespace idcalc {

QString DialogPdfFileChoice::Choose(const QString& proposed, QWidget* parent) {
  QFileDialog dialog(parent, QCoreApplication::translate("PdfFileChoice", "Сохранить в PDF"));
  dialog.setObjectName(QStringLiteral("PdfFileDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(QStringLiteral("PDF (*.pdf)"));
  dialog.setDefaultSuffix(QStringLiteral("pdf"));
  dialog.setDirectory(QFileInfo(proposed).absolutePath());
  dialog.selectFile(QFileInfo(proposed).fileName());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

}  // namespace idcalc
