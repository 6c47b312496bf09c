// Rewriting the keypad's decimal key into the decimal separator.
#include "ui/keypad_decimal.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include "core/number_text.h"

namespace idcalc {

namespace {

class KeypadDecimalFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!key->modifiers().testFlag(Qt::KeypadModifier)) return false;
    if (key->key() != Qt::Key_Period && key->key() != Qt::Key_Comma) return false;
    const std::string_view separator = DecimalSeparator();
    const QString text =
        QString::fromUtf8(separator.data(), static_cast<qsizetype>(separator.size()));
    // The rewritten press passes through here again and is left alone then.
    if (key->text() == text) return false;
    QKeyEvent rewritten(QEvent::KeyPress, key->key(), key->modifiers(), text, key->isAutoRepeat(),
                        key->count());
    QCoreApplication::sendEvent(watched, &rewritten);
    return true;
  }
};

}  // namespace

void TypeDecimalSeparatorFromKeypad(QWidget* entry) {
  entry->installEventFilter(new KeypadDecimalFilter(entry));
}

}  // namespace idcalc
