// The program's ways out: Ctrl+Q in every window. Whether the program may end is the chain
// document's question (ui/document/chain_document.h MayEnd), asked where the windows are wired.
#pragma once

#include <QKeySequence>

namespace idcalc {

// Ctrl+Q in every window, also where the platform's key scheme has no quit key.
inline QKeySequence QuitKey() {
  return QKeySequence(Qt::CTRL | Qt::Key_Q);
}

}  // namespace idcalc
