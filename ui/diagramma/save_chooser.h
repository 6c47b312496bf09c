// Where "Сохранить…" gets its file name: the file dialog, or a replacement in tests.
#pragma once

#include <QString>

class QWidget;

namespace idcalc {

class SaveChooser {
 public:
  virtual ~SaveChooser() = default;
  // The file to write, or an empty text when the user cancels.
  virtual QString Choose(QWidget* parent) = 0;
};

// The save dialog with the diagram's formats; the name gets the chosen format's extension when
// it has none of them.
class DialogSaveChooser : public SaveChooser {
 public:
  QString Choose(QWidget* parent) override;
};

}  // namespace idcalc
