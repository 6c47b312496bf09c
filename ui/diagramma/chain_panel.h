// ChainPanel, the diagram window's process panel: it holds the open chain and edits it (the list,
// the buttons that add a state, the editor of the selected state, removal, a state placed by a
// click on the diagram). Every edit goes on its undo stack, whose clean state is the saved file.
#pragma once

#include <QUndoStack>
#include <QWidget>
#include <functional>
#include <optional>
#include <variant>

#include "process/document.h"
#include "ui_chain_panel.h"

namespace idcalc {

class DiagramView;

class ChainPanel : public QWidget {
  Q_OBJECT

 public:
  explicit ChainPanel(QWidget* parent = nullptr);
  ~ChainPanel() override;

  // The view the chain is drawn in: a click on it places a state in "Точка по щелчку" mode, and
  // the selected state is ringed there. `redraw` draws the diagram anew after the chain, its
  // pressure or its air flow changed; called inside the panel's handler, so what it throws
  // ends that handler.
  void AttachView(DiagramView* view, std::function<void()> redraw);

  const process::Document& Document() const { return chain_; }
  std::optional<std::size_t> Selected() const;
  // Whether the chain differs from its file, or, for a chain without one, has states.
  bool Unsaved() const;
  // The chain is now what its file holds.
  void MarkSaved();

  // The edits, undone and redone by the window's "Правка" menu.
  QUndoStack* History() { return &history_; }

  // The title block of the chain's pages, kept in its file: an edit like any other.
  void SetTitleBlock(const process::TitleBlock& block);

  // Shows `doc` as the chain, as it is in its file (`fromFile`) or as a new one: unchanged, its
  // first state selected, no edit to undo.
  void Replace(process::Document doc, bool fromFile);
  // Shows `doc`, kept from a session that ended without saving it: changed, and undoable back to
  // an empty chain.
  void Recover(process::Document doc);
  // A new chain that is still empty takes the barometric value of a calculation, its air flow
  // kept; one from a file, or with states, keeps its own. The drawing is the window's to renew.
  void FollowPressure(Fixed4 barInput);
  // Likewise the model of the calculation window; a chain with states keeps the model it was
  // built or opened in.
  void FollowModel(Model model);

 signals:
  // Whether the chain now differs from the one opened or saved last (Unsaved()).
  void unsavedChanged(bool changed);
  // After every edit, undo and redo: the chain is another one now.
  void chainChanged();

 private:
  void ChainBarEdited();
  void AltitudeEdited();
  void FlowEdited();
  void RowChanged();
  void KindChanged();
  void InputTypeChanged();
  void StartAdding(int kind);  // a CbKind index: 0 a given pair, 1 + process::Kind a process
  void ApplyClick();
  void CancelClick();
  void RemoveClick();
  void DiagramClicked(const QPointF& position);

  // The list, the chain's fields, the editor and the drawing after the chain changed, with
  // state `select` selected.
  void ShowChain(std::optional<std::size_t> select);
  // The selected state's source in the editor, or the new state's defaults while adding.
  void ShowEditor();
  // The source the editor describes; nothing, with the problem shown, when a field is wrong.
  std::optional<std::variant<process::Given, process::Process>> EditorSource();
  // An edit tried on a copy of the chain: the refusal in the status line and nothing, or the
  // edited document. The refusal's message leaves out the name of state `edited`.
  std::optional<process::Document> Tried(
      std::size_t edited,
      const std::function<std::optional<process::ChainError>(process::Document&)>& edit);
  // Makes the tried document the chain as an edit on the undo stack named `text`, with state
  // `select` selected after it.
  void Push(const QString& text, process::Document edited, std::optional<std::size_t> select);
  // What undo and redo show: `doc` as the chain, state `select` selected.
  void Show(const process::Document& doc, std::optional<std::size_t> select);
  void SetStatus(const QString& text, bool error);
  // The chain's warnings (frost on a recovery's exhaust side) in the status line, or nothing.
  void ShowWarnings();
  void EmitUnsaved();
  // The window the panel's questions belong to, also while its dock floats.
  QWidget* Host();

  Ui::ChainPanel ui;
  DiagramView* view_ = nullptr;
  std::function<void()> redraw_;
  process::Document chain_;
  QUndoStack history_;
  bool hasFile_ = false;       // opened from a file or saved to one
  std::optional<int> adding_;  // the kind of the state being added, as a CbKind index
};

}  // namespace idcalc
