// An SVG document drawn by QPainter: a paint device whose engine writes each paint call as SVG
// (paths, lines, rectangles and ellipses as shapes, text as text), as png_writer.h writes PNG.
#pragma once

#include <QByteArray>
#include <QPaintDevice>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <memory>

namespace idcalc::render {

class SvgPaintEngine;

// Paint on it with QPainter, end the painter, then take bytes(). The document is `pixels` in its
// own units (the viewBox) and declares `millimetres` as its size on paper; its resolution (for
// the painter's point sizes) is pixels per inch by that size. Every text it holds is well-formed
// XML 1.0: characters that XML cannot carry (C0 controls other than tab, line feed and carriage
// return; U+FFFE, U+FFFF; lone surrogates) are written as their visible stand-ins, the control
// pictures U+2400-U+241F and U+FFFD.
class SvgDocument : public QPaintDevice {
 public:
  SvgDocument(QSize pixels, QSizeF millimetres, const QString& title, const QString& description);
  ~SvgDocument() override;

  QPaintEngine* paintEngine() const override;
  // The whole document once the painter has ended; empty before.
  QByteArray bytes() const;

 protected:
  int metric(PaintDeviceMetric metric) const override;

 private:
  QSize pixels_;
  QSizeF millimetres_;
  std::unique_ptr<SvgPaintEngine> engine_;
};

// A text as XML character data or an attribute's value: &, <, >, " and ' escaped, and what XML
// cannot carry replaced as above. UTF-8.
QByteArray XmlText(const QString& text);

}  // namespace idcalc::render
