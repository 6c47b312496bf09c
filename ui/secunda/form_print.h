// Printing a window's image: one page, scaled from the window's pixels to the printer's dots.
#pragma once

#include <QSize>

class QPixmap;
class QPrinter;

namespace idcalc {

// A length in window pixels as printer dots: pixels × printerDpi ÷ windowDpi, rounded to the
// nearest integer, halves away from zero.
int ScaleToPrinter(int pixels, int printerDpi, int windowDpi);

// Prints the image as the only page of one document with an empty name, at the top-left corner of
// the printable area, scaled in each direction by the printer's dpi ÷ windowDpi.
void PrintWindowImage(const QPixmap& image, QSize windowDpi, QPrinter& printer);

}  // namespace idcalc
