// The answers of the program's own questions, worded in its language.
#include "ui/answer_buttons.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>

namespace idcalc {

void SayYesNo(QMessageBox& box) {
  if (QAbstractButton* yes = box.button(QMessageBox::Yes))
    yes->setText(QCoreApplication::translate("Answers", "&Да"));
  if (QAbstractButton* no = box.button(QMessageBox::No))
    no->setText(QCoreApplication::translate("Answers", "&Нет"));
}

}  // namespace idcalc
