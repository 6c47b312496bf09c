// TForm4, the diagram window: the I-d diagram with the calculation's state point and the process
// chain of its panel, the readout under the pointer, printing and saving.
//
// The diagram is drawn at the chain's pressure. An empty chain takes the pressure of each
// calculation, so until a chain has states the diagram follows the calculation window; a chain
// with states keeps its own, and a calculation at another pressure is then not drawn (the legend
// says so) until the chain is emptied or closed, or given that pressure.
#pragma once

#include <QMainWindow>
#include <memory>
#include <optional>
#include <variant>

#include "core/air_state.h"
#include "diagram/geometry.h"
#include "diagram/state_point.h"
#include "process/document.h"
#include "process/table.h"
#include "render/diagram_scene.h"
#include "ui/diagramma/chain_files.h"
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

  // Replace the print, save and chain file dialogs, as tests do.
  void SetPrintSetup(std::unique_ptr<PrintSetup> setup);
  void SetSaveChooser(std::unique_ptr<SaveChooser> chooser);
  void SetChainFiles(std::unique_ptr<ChainFiles> files);

  // Shows the window non-modally, or raises and activates it when it is already open.
  void Bring();

  // After a calculation that succeeded: the point moves to it, and an empty chain takes its
  // barometric value, the lines drawn anew when that differs from the diagram's.
  void ShowState(const AirState& calculated);

  const diagram::Geometry& Geometry() const { return geometry_; }
  // The calculation's state point as drawn; none when there is none at the diagram's pressure.
  const diagram::StatePoint* State() const { return state_ ? &*state_ : nullptr; }
  // The open chain, and its table as drawn under the diagram.
  const process::Document& Chain() const { return chain_; }
  process::Table ChainTable() const;
  // What the window, the printer and every export draw.
  render::DiagramScene Scene() const;

  void N2Click();  // "Печать…": the diagram on a landscape page, filling its printable area
  void N3Click();  // "Сохранить…": PDF, SVG, PNG or JSON by the name's extension
  void N5Click();  // "Закрыть"
  void N7Click();  // "Новая цепочка": empty, at the last calculation's pressure
  void N8Click();  // "Открыть цепочку…"
  void N9Click();  // "Сохранить цепочку…"
  void N10Click();  // "Экспорт таблицы в CSV…"

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The panel's handlers, and their connections.
  void ConnectPanel();
  void ChainBarEdited();
  void FlowEdited();
  void RowChanged();
  void KindChanged();
  void InputTypeChanged();
  void StartAdding(int kind);  // a CbKind index: 0 a given pair, 1 + process::Kind a process
  void ApplyClick();
  void CancelClick();
  void RemoveClick();
  void DiagramClicked(const QPointF& position);

  // The geometry, the state point and the scene for the chain's pressure.
  void Redraw();
  // The list, the chain's fields, the editor and the drawing after the chain changed, with
  // state `select` selected.
  void ShowChain(std::optional<std::size_t> select);
  // The selected state's source in the editor, or the new state's defaults while adding.
  void ShowEditor();
  std::optional<std::size_t> Selected() const;
  // The source the editor describes; nothing, with the problem shown, when a field is wrong.
  std::optional<std::variant<process::Given, process::Process>> EditorSource();
  // After an edit: the refusal in the status line and false, or the chain marked changed.
  bool Committed(const std::optional<process::ChainError>& refusal, std::size_t edited);
  void SetStatus(const QString& text, bool error);
  // Whether the open chain may be closed: unchanged since it was opened or saved, or the user
  // says so.
  bool MayCloseChain();
  void SetChainPath(const QString& path);
  void MarkChanged(bool changed);

  diagram::Geometry geometry_;
  std::optional<AirState> calculation_;  // the last calculation that succeeded
  std::optional<diagram::StatePoint> state_;
  std::optional<Fixed4> hiddenStateBarInput_;
  process::Document chain_;
  QString chainPath_;          // the file it was opened from or saved to last
  bool chainChanged_ = false;  // since then
  std::optional<int> adding_;  // the kind of the state being added, as a CbKind index
  std::unique_ptr<PrintSetup> printSetup_;
  std::unique_ptr<SaveChooser> saveChooser_;
  std::unique_ptr<ChainFiles> chainFiles_;
};

// The diagram window, created at start-up after the About window.
extern TForm4* Form4;

}  // namespace idcalc
