// Captions, units and status lines that keep what a screen reader hears in step with them.
#include "ui/accessible_labels.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>

#include "ui/label_text.h"

namespace idcalc {

void SetCaption(QLabel* caption, const QString& text) {
  SetAutoSizeText(caption, text);
  if (QWidget* entry = caption->buddy()) {
    QAccessibleEvent renamed(entry, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
  }
}

void SetUnit(QLabel* unit, QWidget* entry, const QString& text) {
  SetAutoSizeText(unit, text);
  entry->setAccessibleDescription(text);
}

void SetStatusText(QLabel* line, const QString& what, const QString& text) {
  line->setText(text);
  // A message that names its own subject ("Штамп листа: поле …") is not named twice.
  const QString named = what + QStringLiteral(": ");
  line->setAccessibleName(text.isEmpty() ? what : text.startsWith(named) ? text : named + text);
}

void MakeAnnouncing(QLabel* line) {
  line->setProperty(kAnnouncing, true);
}

void Announce(QLabel* line) {
  // Qt 6.4 gives a screen reader no message of its own, and its name-change signal carries no
  // text that Orca can read; a notification that shows is read out, so the line shows anew.
  QAccessibleEvent shown(line, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

void ShowAnnounced(QLabel* line) {
  // Showing a hidden widget tells a screen reader so itself.
  if (line->isVisible())
    Announce(line);
  else
    line->show();
}

void NameDropDownsByCaptions(QWidget* root) {
  for (const QLabel* caption : root->findChildren<QLabel*>()) {
    if (auto* combo = qobject_cast<QComboBox*>(caption->buddy())) {
      QString name = caption->text();
      if (name.endsWith(QLatin1Char(':'))) name.chop(1);
      combo->view()->setAccessibleName(name);
    }
  }
}

}  // namespace idcalc
