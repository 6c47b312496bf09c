// Printing the diagram, saving it by the file's extension, and writing the chain's table as CSV.
#include "ui/diagramma/diagram_output.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <stdexcept>
#include <string>

#include "core/number_text.h"
#include "fileio/write_file.h"
#include "render/diagram_export.h"
#include "render/diagram_painter.h"
#include "render/local_path.h"

namespace idcalc {
namespace {

// A spreadsheet takes a CSV file without it for the system's 8-bit code page, which garbles
// Cyrillic; with it, as UTF-8.
constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";

}  // namespace

void PrintDiagram(PrintSetup& setup, const render::DiagramScene& scene, QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setDocName(QCoreApplication::translate("DiagramOutput", "I-d диаграмма"));
  if (!setup.Choose(printer, parent)) return;
  QPainter painter;
  if (!painter.begin(&printer)) throw std::runtime_error("Printer selected is not valid");
  // The painter's origin is the printable area's corner; the diagram fills that area.
  const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
  render::PaintDiagram(painter, QRectF(QPointF(0, 0), area.size()), scene);
  painter.end();
}

void SaveDiagram(SaveChooser& chooser, const render::DiagramScene& scene, QWidget* parent) {
  const QString path = chooser.Choose(parent);
  if (path.isEmpty()) return;
  const QString error = render::ExportDiagram(path, scene);
  if (!error.isEmpty()) throw std::runtime_error(error.toStdString());
}

void WriteTableCsv(const QString& path, const process::Table& table) {
  const std::string csv = kUtf8Bom + process::TableCsv(table, DecimalSeparator());
  if (const auto error = fileio::WriteFileAtomically(render::LocalPath(path), csv)) throw *error;
}

}  // namespace idcalc
