// The About window; it has no handlers of its own, the title bar or Esc closes it.
#include "ui/O_proge/O_proge.h"

#include <QLabel>
#include <QShowEvent>

#include "ui/O_proge/about_info.h"
#include "ui/colours.h"
#include "ui/help.h"
#include "ui/screen_fit.h"

namespace idcalc {

namespace {
#include "ui/O_proge/program_icon.xpm"
}  // namespace

QPixmap ProgramIconPixmap() {
  return QPixmap(program_icon);
}

TForm3::TForm3(QWidget* parent) : QDialog(parent) {
  ui.setupUi(this);
  move(215, 225);
  setAttribute(Qt::WA_QuitOnClose, false);
  SetWindowColour(this, BtnFace());
  ui.ProgramIcon->setPixmap(ProgramIconPixmap());
  ui.Label2->setText(ui.Label2->text() + QString::fromUtf8(about::kVersion));
  ui.Label6->setText(QString::fromUtf8(about::kOrganisation1));
  ui.Label7->setText(QString::fromUtf8(about::kOrganisation2));
  ui.Label9->setText(QString::fromUtf8(about::kTelephones));
  // The style sheet's fonts are in place once polished; then the labels fit their texts.
  ensurePolished();
  for (QLabel* label : findChildren<QLabel*>()) {
    if (label != ui.ProgramIcon) label->adjustSize();
  }
  AddHelp(this, tr("Окно «О программе»"));
}

void TForm3::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) KeepOnScreen(this);
  QDialog::showEvent(event);
}

}  // namespace idcalc
