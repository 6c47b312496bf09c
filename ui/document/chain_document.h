// ChainDocument: the open process chain as a document, below the windows. It holds the chain and
// its calculation, the undo stack of its edits, the file it was opened from or saved to, whether
// it differs from that file, the recent files, the recovery file kept while it does, and the
// question whether it may be closed. The windows observe it by its signals, wired at start-up
// (app/windows.h); what it asks the user it asks through a DocumentUser, the diagram window.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUndoStack>
#include <optional>

#include "process/document.h"
#include "ui/document/recovery.h"

namespace idcalc {

// The name pattern of chain files, as the desktop's file type for them matches it.
inline const QString kChainSuffix = QStringLiteral(".idchain.json");

// The name for a file made from the chain: its own file's, with `suffix` in place of the chain
// file's, or "цепочка" at home.
QString ProposedFile(const QString& chainPath, const QString& suffix);

// What the document asks the user.
class DocumentUser {
 public:
  enum class Changes { Save, Discard, Cancel };
  virtual ~DocumentUser() = default;
  // "Цепочка изменена. Сохранить изменения?"
  virtual Changes AskAboutChanges() = 0;
  // The file to save the chain to, `proposed` offered; empty when the user cancels.
  virtual QString AskSaveFile(const QString& proposed) = 0;
  // Whether to take the chain a session left in the recovery file.
  virtual bool AskRecover() = 0;
};

class ChainDocument : public QObject {
  Q_OBJECT

 public:
  explicit ChainDocument(QObject* parent = nullptr);
  // A clean exit: the recovery file goes, unless KeepRecovery() was called.
  ~ChainDocument() override;

  void SetUser(DocumentUser* user) { user_ = user; }

  const process::Document& Document() const { return doc_; }
  // The edits, undone and redone by the diagram window's "Правка" menu and keys.
  QUndoStack* History() { return &history_; }
  // The file the chain was opened from or saved to last, or recovered with; empty for none.
  const QString& Path() const { return path_; }
  // Whether the chain differs from its file, or, for a chain without one, has states or a title
  // block.
  bool Unsaved() const;

  // Makes `edited` the chain as an edit named `text` on the undo stack; undone, the chain is
  // again what it is now. Each side is shown with its state selected.
  void Push(const QString& text, process::Document edited, std::optional<std::size_t> selectBefore,
            std::optional<std::size_t> selectAfter);
  // The chain in `model`, as an edit; the refusal when one of its states does not calculate in it.
  std::optional<Failure> SetModel(Model model);

  // A new empty chain at the pressure and flow, in the model: unchanged, no file, nothing to undo.
  void New(Fixed4 barInput, Fixed4 flow, Model model);
  // A new empty chain without a file takes the pressure and the model of a calculation; one with
  // states or a file keeps its own.
  void FollowPressure(Fixed4 barInput);
  void FollowModel(Model model);

  // Opens the chain file; throws with the message when it is not a chain (a recent file that is
  // gone then leaves the list). Does not ask about the changed chain: MayClose() first.
  void Open(const QString& path);
  // "Сохранить": into the chain's file, or as SaveAs() when it has none; false when the user
  // cancels. Throws when the file cannot be written.
  bool Save();
  bool SaveAs();
  // Writes the chain into `path`, which becomes its file.
  void SaveTo(const QString& path);

  // The recent chain files, the last opened or saved first.
  QStringList RecentFiles() const;

  // Whether the open chain may be closed: unchanged since it was opened or saved, or the user
  // saves it or lets it go; "Отмена" keeps it. Without a user to ask, the chain stays in its
  // recovery file.
  bool MayClose();
  // The same for the program's end; a chain let go holds until it is edited again.
  bool MayEnd();
  // The desktop session ends: with leave to ask, as MayEnd(); without, the changed chain stays
  // in its recovery file, offered at the next start.
  bool MayEndSession(bool mayAsk);

  // At start-up: offers the chain a session left in the recovery file. Taken, it is the chain
  // again, with its model and its file, one undo away from that file (or from an empty chain);
  // declined, the file goes. A file that cannot be read is put aside and the user told.
  void OfferRecovery();

 signals:
  // The chain is another one now (an edit, undo, redo, a new or opened chain): shown anew with
  // state `select` selected.
  void shown(std::optional<std::size_t> select);
  // An empty new chain took a calculation's pressure or model, no edit.
  void followed();
  // Whether the chain now differs from its file (Unsaved()).
  void unsavedChanged(bool unsaved);
  void pathChanged(const QString& path);
  // Something the user should know that no handler of theirs caused (the recovery file cannot be
  // written, a recovery file that cannot be read).
  void warning(const QString& message);

 private:
  void Show(const process::Document& doc, std::optional<std::size_t> select);
  void Replace(process::Document doc, const QString& path);
  void SetPath(const QString& path);
  void AddRecent(const QString& path);
  void ForgetRecent(const QString& path);
  void EmitUnsaved();
  // After every change: the recovery file written while the chain is unsaved, removed when not.
  void KeepChain();
  void Recover(RecoveryFile::Left left);

  process::Document doc_;
  QUndoStack history_;
  QString path_;
  bool hasFile_ = false;  // opened from a file or saved to one, or recovered with one
  DocumentUser* user_ = nullptr;
  RecoveryFile recovery_;
  bool endAgreed_ = false;  // the user let this chain go for the program's end
  bool keepRecovery_ = false;
  bool recoveryWarned_ = false;  // the recovery file's failure is told once
};

}  // namespace idcalc
