// TForm2, the input-type chooser and main window: five input pairs and an exit button.
#pragma once

#include <QWidget>
#include <functional>

#include "ui_prima.h"

namespace idcalc {

class TForm2 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm2(QWidget* parent = nullptr);

  // The controls by their designer names.
  Ui::TForm2 ui;

  // Lays out each panel as three equal horizontal bands, one button each.
  void FormShow();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Button5Click();
  void Button6Click();

  // Asked before the chooser closes, which ends the program; none agrees always.
  void SetMayEnd(std::function<bool()> mayEnd) { mayEnd_ = std::move(mayEnd); }

 signals:
  // An input-type button recorded `inputType` in airState: the calculation window is to show it.
  void inputTypeChosen(int inputType);

 protected:
  void showEvent(QShowEvent* event) override;
  // Closing the chooser ends the program: only when SetMayEnd's question agrees.
  void closeEvent(QCloseEvent* event) override;

 private:
  // Records the input type and asks for the calculation window for it.
  void Choose(int inputType);

  std::function<bool()> mayEnd_;
};

}  // namespace idcalc
