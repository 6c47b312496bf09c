// The input-type chooser: records the chosen pair in airState and opens the calculation window.
#include "ui/prima/prima.h"

#include <QCloseEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>

#include "core/air_state.h"
#include "ui/colours.h"
#include "ui/ending.h"
#include "ui/handler.h"
#include "ui/help.h"
#include "ui/screen_fit.h"

namespace idcalc {

namespace {

// One band per button: the height is the panel's integer height divided by 3 in extended
// precision, truncated toward zero.
void LayOutBands(QWidget* panel, QPushButton* first, QPushButton* second, QPushButton* third) {
  const int height = static_cast<int>(static_cast<long double>(panel->height()) / 3.0L);
  const int width = panel->width();
  first->setGeometry(0, 0, width, height);
  second->setGeometry(0, first->height(), width, height);
  third->setGeometry(0, 2 * first->height(), width, height);
}

}  // namespace

TForm2::TForm2(QWidget* parent) : QWidget(parent) {
  ui.setupUi(this);
  // A dialog border: fixed size, a title and a close button, no minimise or maximise.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  move(259, 129);
  // The focused button shows its focus frame from the start, not only after a Tab: Enter and
  // Space press it.
  setAttribute(Qt::WA_KeyboardFocusChange);
  SetWindowColour(this, BtnFace());
  // The panels are aligned now, as they are before the window is first shown.
  layout()->activate();

  ConnectHandler(ui.Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
  ConnectHandler(ui.Button2, &QPushButton::clicked, this, &TForm2::Button2Click);
  ConnectHandler(ui.Button3, &QPushButton::clicked, this, &TForm2::Button3Click);
  ConnectHandler(ui.Button4, &QPushButton::clicked, this, &TForm2::Button4Click);
  ConnectHandler(ui.Button5, &QPushButton::clicked, this, &TForm2::Button5Click);
  ConnectHandler(ui.Button6, &QPushButton::clicked, this, &TForm2::Button6Click);
  connect(new QShortcut(QuitKey(), this), &QShortcut::activated, this, &QWidget::close);
  AddHelp(this, tr("Выбор пары величин"));
}

void TForm2::closeEvent(QCloseEvent* event) {
  if (mayEnd_ && !mayEnd_()) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

void TForm2::showEvent(QShowEvent* event) {
  // Spontaneous shows come from the window system (a restore); only going from hidden to shown
  // runs FormShow.
  if (!event->spontaneous()) {
    KeepOnScreen(this);
    RunHandler([this] { FormShow(); });
    // The first control of the tab order, as the window opens.
    ui.Button4->setFocus();
  }
  QWidget::showEvent(event);
}

void TForm2::FormShow() {
  LayOutBands(ui.Panel2, ui.Button1, ui.Button2, ui.Button3);
  LayOutBands(ui.Panel1, ui.Button4, ui.Button5, ui.Button6);
}

void TForm2::Button1Click() {
  Choose(kMoistureEnthalpy);
}
void TForm2::Button2Click() {
  Choose(kTempEnthalpy);
}
void TForm2::Button3Click() {
  Choose(kTempHumidity);
}
void TForm2::Button4Click() {
  Choose(kTempMoisture);
}
void TForm2::Button5Click() {
  Choose(kTempWetBulb);
}
void TForm2::Button6Click() {
  close();
}

void TForm2::Choose(int inputType) {
  airState.inputType = inputType;
  emit inputTypeChosen(inputType);
}

}  // namespace idcalc
