// TForm4, the diagram window: hosts the I-d diagram with the calculation's state point, the
// readout under the pointer, the process chain's panel (ChainPanel) and the menu.
//
// The diagram is drawn at the chain's pressure. A new empty chain takes the pressure of each
// calculation, so until a chain has states the diagram follows the calculation window; a chain
// with states, or one from a file, keeps its own, and a calculation at another pressure is then
// not drawn (the legend says so) until the chain is closed or given that pressure.
//
// The chain is a document (ui/document/chain_document.h), which the window shows and whose
// questions it asks: saved to its file ("Сохранить", "Сохранить как…"), its edits undone and
// redone, asked about before anything closes it, opened from the recent files, the command line
// or a dropped file. The window knows no other window: what it needs from them it is told by
// the program's wiring (app/windows.h).
//
// The model likewise: a new empty chain takes the calculation window's model, a chain with states
// or from a file keeps its own, and its title, legend and table name it; a calculation in the
// other model is then not drawn, and the legend says so. The menu "Модель" moves the chain to the
// other model, as an edit.
#pragma once

#include <QMainWindow>
#include <memory>
#include <optional>

#include "core/air_state.h"
#include "core/calculation.h"
#include "diagram/geometry.h"
#include "diagram/state_point.h"
#include "process/document.h"
#include "process/table.h"
#include "render/diagram_scene.h"
#include "ui/diagramma/chain_files.h"
#include "ui/diagramma/save_chooser.h"
#include "ui/document/chain_document.h"
#include "ui/print_setup.h"
#include "ui_diagramma.h"

namespace idcalc {

class TForm4 : public QMainWindow, public DocumentUser {
  Q_OBJECT

 public:
  // Shows and edits `document`, which outlives the window.
  explicit TForm4(ChainDocument& document, QWidget* parent = nullptr);
  ~TForm4() override;

  // Replace the print, save and chain file dialogs, as tests do.
  void SetPrintSetup(std::unique_ptr<PrintSetup> setup);
  void SetSaveChooser(std::unique_ptr<SaveChooser> chooser);
  void SetChainFiles(std::unique_ptr<ChainFiles> files);

  // Shows the window non-modally, or raises and activates it when it is already open.
  void Bring();

  // After a calculation that succeeded: the point moves to it, and an empty chain takes its
  // barometric value, the lines drawn anew when that differs from the diagram's.
  void ShowState(const AirState& calculated);
  // The same for a calculation of either model.
  void ShowState(const ModelCalculation& calculated);
  // The calculation window's model, which an empty chain and with it the diagram take.
  void FollowModel(Model model);
  // "Сравнить модели": the other model's saturation curve drawn too.
  bool ComparingModels() const;

  const diagram::Geometry& Geometry() const { return geometry_; }
  // The calculation's state point as drawn; none when there is none at the diagram's pressure.
  const diagram::StatePoint* State() const { return state_ ? &*state_ : nullptr; }
  // The open chain, and its table as drawn under the diagram.
  const process::Document& Chain() const;
  process::Table ChainTable() const;
  // What the window, the printer and every export draw.
  render::DiagramScene Scene() const;

  // Opens the chain file at `path` after the question about a changed chain, as "Открыть
  // цепочку…" does; throws with the message when the file is not a chain.
  void OpenChainFile(const QString& path);
  // The recent chain files, the last opened or saved first.
  QStringList RecentFiles() const { return document_.RecentFiles(); }

  // The document's questions, asked in front of this window.
  Changes AskAboutChanges() override;
  QString AskSaveFile(const QString& proposed) override;
  bool AskRecover() override;

 signals:
  // Ctrl+Q and "Выход": the program is to end.
  void quitRequested();

 protected:
  void showEvent(QShowEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  // Gives the chain panel back the width its buttons need once the window has room again.
  void resizeEvent(QResizeEvent* event) override;
  // Ctrl+Z and Ctrl+Shift+Z (Ctrl+Y) in a field undo and redo its own typing while it has any,
  // then the chain's edits: a line edit claims the keys even with nothing of its own to undo.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The menu's handlers; printing and export themselves are in diagram_output.h.
  void Print();
  void Export();
  void NewChain();  // empty, at the last calculation's pressure
  void OpenChain();
  void ExportTable();
  // "Копировать": the readout when it shows one, otherwise the chain's table.
  void Copy();
  void CopyTable();
  void EditTitleBlock();  // "Штамп листа…"
  void EditZones();       // "Зоны цепочки…"
  // "Вид → Зона комфорта": none, the standard zones and the chain's own, and their editor.
  void FillZoneMenu(QMenu* menu);

  void FillRecentMenu();
  // "Модель": the chain in the other model, as an edit; a refusal is shown in the chain panel.
  void SetChainModel(Model model);

  // The geometry, the state point and the scene for the chain's pressure.
  void Redraw();
  void ShowChainPath(const QString& path);

  ChainDocument& document_;
  Ui::TForm4 ui;  // ui.ChainPanel edits the chain
  diagram::Geometry geometry_;
  // The last calculation that succeeded, in the model it was calculated in.
  std::optional<ModelCalculation> calculation_;
  std::optional<diagram::StatePoint> state_;
  std::optional<Fixed4> hiddenStateBarInput_;
  std::optional<Model> hiddenStateModel_;
  Model model_;  // the calculation window's
  bool geometryCompares_ = false;
  QAction* compareModels_ = nullptr;
  QList<QAction*> chainModelActions_;  // the chain's model, in the registry's order
  std::unique_ptr<PrintSetup> printSetup_;
  std::unique_ptr<SaveChooser> saveChooser_;
  std::unique_ptr<ChainFiles> chainFiles_;
  // The comfort zone shown, by its key (empty for none), and that zone as the chain has it now.
  std::string zoneKey_;
  std::optional<process::ComfortZone> zone_;
};

}  // namespace idcalc
