// ChainPanel, the diagram window's process panel: it shows the open chain and edits it (the list,
// the buttons that add a state, the editor of the selected state, removal, a state placed by a
// click on the diagram). Every edit goes on the chain document's undo stack (ChainDocument).
#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <variant>

#include "process/document.h"
#include "ui_chain_panel.h"

namespace idcalc {

class ChainDocument;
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

  // The chain the panel shows and edits, held by the document; once, before the panel is used.
  void AttachDocument(ChainDocument* document);

  const process::Document& Document() const;
  std::optional<std::size_t> Selected() const;

  // The title block of the chain's pages, kept in its file: an edit like any other.
  void SetTitleBlock(const process::TitleBlock& block);
  // The chain's own comfort zones, kept in its file: an edit like any other.
  void SetZones(const std::vector<process::UserZone>& zones);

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
      std::size_t edited, const std::function<std::optional<Failure>(process::Document&)>& edit);
  // Makes the tried document the chain as an edit on the undo stack named `text`, with state
  // `select` selected after it.
  void Push(const QString& text, process::Document edited, std::optional<std::size_t> select);
  // The document shows another chain (an edit, undo, redo, a new one): state `select` selected.
  void Shown(std::optional<std::size_t> select);
  void SetStatus(const QString& text, bool error);
  // The chain's warnings (frost on a recovery's exhaust side) in the status line, or nothing.
  void ShowWarnings();
  // The window the panel's questions belong to, also while its dock floats.
  QWidget* Host();

  Ui::ChainPanel ui;
  DiagramView* view_ = nullptr;
  std::function<void()> redraw_;
  ChainDocument* document_ = nullptr;
  std::optional<int> adding_;  // the kind of the state being added, as a CbKind index
};

}  // namespace idcalc
