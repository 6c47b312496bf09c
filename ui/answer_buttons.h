// The answers of the program's own questions, worded in its language.
#pragma once

class QMessageBox;

namespace idcalc {

// Words the question's "Да" and "Нет" in the program's language. Qt's own are English wherever its
// Russian is not installed (a "C" locale), which a Russian question must not mix in; with Qt's
// Russian they read as they did.
void SayYesNo(QMessageBox& box);

}  // namespace idcalc
