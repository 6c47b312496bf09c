// Printing a window's client area: one page, drawn as lines and text at the printer's resolution.
#pragma once

#include <QSize>
#include <QString>

class QPainter;
class QPrinter;
class QWidget;

namespace idcalc {

// Draws the client area's background and its visible labels and entries as they are on screen,
// in window pixels, each text as text.
void PaintClientArea(QPainter& painter, const QWidget& client);

// Prints `client` as the only page of one document with an empty name, at the top-left corner of
// the printable area, scaled in each direction by the printer's dpi ÷ windowDpi; `footer` (the
// date) under it, at its left margin, in the font and colour of `footerLike`.
void PrintWindowPage(const QWidget& client, QSize windowDpi, const QString& footer,
                     const QWidget& footerLike, QPrinter& printer);

}  // namespace idcalc
