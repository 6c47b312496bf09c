// The diagram's pens, colours and fonts, sized by the layout's unit.
#pragma once

#include <QColor>
#include <QFont>
#include <QPen>

namespace idcalc::render::style {

inline const QColor kIsotherm{31, 78, 153};
inline const QColor kHumidity{46, 125, 50};
inline const QColor kSaturation{27, 94, 32};
inline const QColor kIsenthalp{141, 110, 99};
inline const QColor kMoisture{120, 144, 156};  // d = const
inline const QColor kEpsilon{0, 121, 107};     // the ε protractor
inline const QColor kPressure{69, 90, 100};    // the partial-pressure scale
inline const QColor kBand{230, 81, 0};
inline const QColor kOtherModel{0, 131, 143};  // the other model's saturation curve
inline const QColor kBorder{40, 40, 40};
inline const QColor kState{198, 40, 40};
inline const QColor kOutside{236, 240, 245};
inline const QColor kText{30, 30, 30};
inline const QColor kChain{81, 45, 168};          // the chain's states, processes and labels
inline const QColor kSelected{255, 143, 0};       // the window's ring around the selected state
inline const QColor kTableStripe{243, 241, 248};  // every other row of the chain's table
inline const QColor kZone{230, 120, 0};           // a comfort zone's edge and, lighter, its shade

inline QPen Pen(const QColor& colour, qreal width, Qt::PenStyle style = Qt::SolidLine) {
  QPen pen(colour, width, style, Qt::FlatCap, Qt::RoundJoin);
  return pen;
}

// Liberation Sans where it is installed, DejaVu Sans otherwise; sized in device pixels.
inline QFont Font(qreal pixels, bool bold = false) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(std::max(1, qRound(pixels)));
  font.setBold(bold);
  return font;
}

}  // namespace idcalc::render::style
