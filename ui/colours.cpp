// Named colours and the palette roles that carry them.
#include "ui/colours.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace idcalc {

QColor ToQColor(Rgb rgb) {
  return QColor(rgb.red, rgb.green, rgb.blue);
}

QColor BtnFace() {
  return QApplication::palette().color(QPalette::Button);
}

void SetWindowColour(QWidget* window, const QColor& colour) {
  QPalette palette = window->palette();
  palette.setColor(QPalette::Window, colour);
  window->setPalette(palette);
}

void SetTextColour(QWidget* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

}  // namespace idcalc
