// TForm3, the About window: the program's title, version, credits and enquiry lines.
#pragma once

#include <QDialog>
#include <QPixmap>

#include "ui_O_proge.h"

namespace idcalc {

class TForm3 : public QDialog {
  Q_OBJECT

 public:
  explicit TForm3(QWidget* parent = nullptr);

  // The controls by their designer names.
  Ui::TForm3 ui;

 protected:
  // Keeps the window on the screen; the window has no show handler of its own.
  void showEvent(QShowEvent* event) override;
};

// The program's 32 × 32, 16-colour icon.
QPixmap ProgramIconPixmap();

}  // namespace idcalc
