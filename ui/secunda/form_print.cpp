// One-page printing of a grabbed window image.
#include "ui/secunda/form_print.h"

#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <cstdint>
#include <stdexcept>

namespace idcalc {

int ScaleToPrinter(int pixels, int printerDpi, int windowDpi) {
  const std::int64_t product = std::int64_t{pixels} * printerDpi;
  const std::int64_t half = windowDpi / 2;
  return static_cast<int>(product >= 0 ? (product + half) / windowDpi
                                       : (product - half) / windowDpi);
}

void PrintWindowImage(const QPixmap& image, QSize windowDpi, QPrinter& printer) {
  printer.setDocName(QString());
  const QSize size = image.deviceIndependentSize().toSize();
  const QRect target(0, 0, ScaleToPrinter(size.width(), printer.logicalDpiX(), windowDpi.width()),
                     ScaleToPrinter(size.height(), printer.logicalDpiY(), windowDpi.height()));
  QPainter painter;
  if (!painter.begin(&printer)) throw std::runtime_error("Printer selected is not valid");
  // Lossless keeps the text sharp as drawn on screen; the default would store a JPEG.
  painter.setRenderHint(QPainter::LosslessImageRendering);
  painter.drawPixmap(target, image);
  if (!painter.end() || printer.printerState() == QPrinter::Error) {
    throw std::runtime_error("Printing failed");
  }
}

}  // namespace idcalc
