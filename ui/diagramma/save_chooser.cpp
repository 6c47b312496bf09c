// The save dialog of the diagram window.
#include "ui/diagramma/save_chooser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>

#include "render/diagram_export.h"

namespace idcalc {

QString DialogSaveChooser::Choose(QWidget* parent) {
  const QString pdf = QStringLiteral("PDF (*.pdf)"), svg = QStringLiteral("SVG (*.svg)"),
                png = QStringLiteral("PNG (*.png)"),
                json = QCoreApplication::translate("SaveChooser", "Данные JSON (*.json)");
  QString filter = pdf;
  QString path = QFileDialog::getSaveFileName(
      parent, QCoreApplication::translate("SaveChooser", "Сохранить диаграмму"),
      QDir::home().filePath(QCoreApplication::translate("SaveChooser", "id-diagramma.pdf")),
      QStringList{pdf, svg, png, json}.join(QStringLiteral(";;")), &filter);
  if (path.isEmpty() || render::FormatForPath(path)) return path;
  const QString suffix = filter == svg    ? QStringLiteral(".svg")
                         : filter == png  ? QStringLiteral(".png")
                         : filter == json ? QStringLiteral(".json")
                                          : QStringLiteral(".pdf");
  return path + suffix;
}

}  // namespace idcalc
