// Labels that size themselves to their text and never wrap.
#pragma once

#include <QString>
#include <string_view>

class QLabel;

namespace idcalc {

// Sets the text and makes the label as wide as its widest line and as high as all its lines.
void SetAutoSizeText(QLabel* label, const QString& text);

// A core text for a label: UTF-8, each carriage return starting a new line. Qt draws a carriage
// return as a blank, so it becomes a line feed; the one that ends the last line starts no line.
QString LabelText(std::string_view utf8);

}  // namespace idcalc
