// Self-sizing label texts.
#include "ui/label_text.h"

#include <QLabel>

namespace idcalc {

void SetAutoSizeText(QLabel* label, const QString& text) {
  label->setText(text);
  label->adjustSize();
}

QString LabelText(std::string_view utf8) {
  QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  if (text.endsWith(QLatin1Char('\r'))) text.chop(1);
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

}  // namespace idcalc
