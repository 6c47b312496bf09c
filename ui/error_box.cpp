// The error box and the application title that is its caption.
#include "ui/error_box.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace idcalc {

QString ApplicationTitle(const QString& executablePath) {
  QString title = executablePath.mid(executablePath.lastIndexOf(QLatin1Char('/')) + 1);
  if (const qsizetype dot = title.indexOf(QLatin1Char('.')); dot >= 0) title.truncate(dot);
  if (title.size() > 1) title = title.left(1) + title.mid(1).toLower();
  return title.left(256);
}

void ShowErrorBox(const QString& text) {
  QMessageBox box(QMessageBox::Critical, ApplicationTitle(QCoreApplication::applicationFilePath()),
                  text, QMessageBox::Ok);
  box.setObjectName(QStringLiteral("ErrorBox"));
  // A message quotes what the user typed, which must never be read as markup.
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

}  // namespace idcalc
