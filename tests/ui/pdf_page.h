// Reading back what Qt's PDF writer put on a printed page: its page count, title and image.
#pragma once

#include <QByteArray>
#include <QImage>

namespace idcalc::test {

// The number of page objects.
int PdfPageCount(const QByteArray& pdf);

// The first image of the file, inflated; a null image when there is none or it is not a
// lossless (Flate) RGB or grey image.
QImage PdfFirstImage(const QByteArray& pdf);

}  // namespace idcalc::test
