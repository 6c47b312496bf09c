// The named colours of the windows, and how a window or a text takes one.
#pragma once

#include <QColor>

#include "core/calculation.h"

class QWidget;

namespace idcalc {

inline constexpr Rgb clWhite{255, 255, 255};

QColor ToQColor(Rgb rgb);

// The system's button face colour, the background of every window.
QColor BtnFace();

// The window's background colour, which its children without a colour of their own show too.
void SetWindowColour(QWidget* window, const QColor& colour);

// The colour a label draws its text in.
void SetTextColour(QWidget* label, const QColor& colour);

}  // namespace idcalc
