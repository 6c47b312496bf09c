// The keypad's decimal key in number entries: it types the separator that numbers are read with.
#pragma once

class QWidget;

namespace idcalc {

// From now on the keypad's decimal key ("." or "," as the keyboard layout gives it) types the
// core's decimal separator into the entry, as desktop programs do under a locale with a comma.
// The main keyboard's "." and "," still type themselves.
void TypeDecimalSeparatorFromKeypad(QWidget* entry);

}  // namespace idcalc
