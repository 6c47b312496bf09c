// TForm4, the diagram window: the I-d diagram at the calculation's pressure with its state point,
// the readout under the pointer, printing and saving.
#pragma once

#include <QMainWindow>
#include <memory>
#include <optional>

#include "core/air_state.h"
#include "diagram/geometry.h"
#include "diagram/state_point.h"
#include "ui/diagramma/save_chooser.h"
#include "ui/secunda/print_setup.h"
#include "ui_diagramma.h"

namespace idcalc {

class TForm4 : public QMainWindow {
  Q_OBJECT

 public:
  explicit TForm4(QWidget* parent = nullptr);
  ~TForm4() override;

  // The controls by their designer names.
  Ui::TForm4 ui;

  // Replace the print and save dialogs, as tests do.
  void SetPrintSetup(std::unique_ptr<PrintSetup> setup);
  void SetSaveChooser(std::unique_ptr<SaveChooser> chooser);

  // Shows the window non-modally, or raises and activates it when it is already open.
  void Bring();

  // After a calculation that succeeded: the point moves to it, and the lines are drawn anew when
  // its barometric value differs from the diagram's.
  void ShowState(const AirState& calculated);

  const diagram::Geometry& Geometry() const { return geometry_; }
  const diagram::StatePoint* State() const { return state_ ? &*state_ : nullptr; }

  void N2Click();  // "Печать…": the diagram on a landscape page, filling its printable area
  void N3Click();  // "Сохранить…": PDF, SVG, PNG or JSON by the name's extension
  void N5Click();  // "Закрыть"

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  diagram::Geometry geometry_;
  std::optional<diagram::StatePoint> state_;
  std::unique_ptr<PrintSetup> printSetup_;
  std::unique_ptr<SaveChooser> saveChooser_;
};

// The diagram window, created at start-up after the About window.
extern TForm4* Form4;

}  // namespace idcalc
