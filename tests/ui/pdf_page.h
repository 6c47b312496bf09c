// Reading back what Qt's PDF writer put on a printed page: its page count, title and image; and
// the page as a reader sees it, through poppler's pdftotext and pdftoppm.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace idcalc::test {

// The number of page objects.
int PdfPageCount(const QByteArray& pdf);

// The first image of the file, inflated; a null image when there is none or it is not a
// lossless (Flate) RGB or grey image.
QImage PdfFirstImage(const QByteArray& pdf);

// The text of the file's pages as pdftotext finds it, in reading order; a null string when the
// tool fails.
QString PdfText(const QString& path);

// The first page drawn by pdftoppm at `dpi`; a null image when the tool fails.
QImage PdfPageImage(const QString& path, int dpi);

}  // namespace idcalc::test
