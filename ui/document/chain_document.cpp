// The chain document: its edits on the undo stack, its file, the recent files, its recovery file
// and the question before it is closed.
#include "ui/document/chain_document.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUndoCommand>
#include <functional>
#include <stdexcept>

#include "process/chain_file.h"
#include "render/local_path.h"
#include "ui/document/settings.h"
#include "ui/handler.h"

namespace idcalc {
namespace {

constexpr int kRecentFiles = 8;
const QString kRecentKey = QStringLiteral("chain/recentFiles");
// Said after a recovery file's problem.
QString NotKept() {
  return ChainDocument::tr("\nИзменения цепочки не сохраняются для восстановления.");
}

std::optional<std::size_t> First(const process::Document& doc) {
  return doc.chain.states.empty() ? std::nullopt : std::optional<std::size_t>(0);
}

// One edit of the chain: the document before and after it, each shown with its selection. Both
// calculated when the edit was made, so undo and redo never refuse.
class ChainEdit : public QUndoCommand {
 public:
  using ShowFn = std::function<void(const process::Document&, std::optional<std::size_t>)>;
  ChainEdit(const QString& text, process::Document before, std::optional<std::size_t> selectBefore,
            process::Document after, std::optional<std::size_t> selectAfter, ShowFn show)
      : QUndoCommand(text),
        before_(std::move(before)),
        after_(std::move(after)),
        selectBefore_(selectBefore),
        selectAfter_(selectAfter),
        show_(std::move(show)) {}
  void undo() override { show_(before_, selectBefore_); }
  void redo() override { show_(after_, selectAfter_); }

 private:
  process::Document before_, after_;
  std::optional<std::size_t> selectBefore_, selectAfter_;
  ShowFn show_;
};

}  // namespace

QString ProposedFile(const QString& chainPath, const QString& suffix) {
  //: The file name proposed for a chain without a file, before its suffix.
  if (chainPath.isEmpty()) return QDir::home().filePath(ChainDocument::tr("цепочка") + suffix);
  const QFileInfo info(chainPath);
  QString base = info.fileName();
  for (const QString& known : {kChainSuffix, QStringLiteral(".json")})
    if (base.endsWith(known, Qt::CaseInsensitive)) {
      base.chop(known.size());
      break;
    }
  return info.dir().filePath(base + suffix);
}

ChainDocument::ChainDocument(QObject* parent) : QObject(parent), doc_(process::NewDocument()) {
  connect(&history_, &QUndoStack::cleanChanged, this, &ChainDocument::EmitUnsaved);
  connect(&history_, &QUndoStack::indexChanged, this, [this] {
    endAgreed_ = false;
    EmitUnsaved();
    KeepChain();
  });
}

ChainDocument::~ChainDocument() {
  // Nor the history's clearing reach the windows, which are gone.
  history_.blockSignals(true);
  if (!keepRecovery_) recovery_.Remove();
}

bool ChainDocument::Unsaved() const {
  // A new chain without states or a title block holds nothing to lose.
  return !history_.isClean() &&
         (hasFile_ || !doc_.chain.states.empty() || doc_.chain.titleBlock.has_value());
}

void ChainDocument::EmitUnsaved() {
  emit unsavedChanged(Unsaved());
}

void ChainDocument::Show(const process::Document& doc, std::optional<std::size_t> select) {
  doc_ = doc;
  emit shown(select);
}

void ChainDocument::Push(const QString& text, process::Document edited,
                         std::optional<std::size_t> selectBefore,
                         std::optional<std::size_t> selectAfter) {
  history_.push(new ChainEdit(
      text, doc_, selectBefore, std::move(edited), selectAfter,
      [this](const process::Document& doc, std::optional<std::size_t> s) { Show(doc, s); }));
}

std::optional<Failure> ChainDocument::SetModel(Model model) {
  if (doc_.chain.model == model) return std::nullopt;
  process::Document edited = doc_;
  process::Chain candidate = edited.chain;
  candidate.model = model;
  if (auto refusal = process::Commit(edited, std::move(candidate))) return refusal;
  Push(tr("Модель: %1").arg(QString::fromUtf8(model.name().data())), std::move(edited),
       std::nullopt, std::nullopt);
  return std::nullopt;
}

void ChainDocument::Replace(process::Document doc, const QString& path) {
  hasFile_ = !path.isEmpty();
  SetPath(path);
  history_.clear();
  endAgreed_ = false;
  const std::optional<std::size_t> first = First(doc);
  Show(doc, first);
  EmitUnsaved();
  KeepChain();
}

void ChainDocument::New(Fixed4 barInput, Fixed4 flow, Model model) {
  Replace(process::NewDocument(barInput, flow, model), QString());
}

void ChainDocument::FollowPressure(Fixed4 barInput) {
  if (hasFile_ || !doc_.chain.states.empty() || doc_.chain.barInput == barInput) return;
  doc_ = process::NewDocument(barInput, doc_.chain.flow, doc_.chain.model);
  emit followed();
}

void ChainDocument::FollowModel(Model model) {
  if (hasFile_ || !doc_.chain.states.empty() || doc_.chain.model == model) return;
  doc_ = process::NewDocument(doc_.chain.barInput, doc_.chain.flow, model);
  emit followed();
}

void ChainDocument::SetPath(const QString& path) {
  if (path == path_) return;
  path_ = path;
  emit pathChanged(path_);
}

void ChainDocument::Open(const QString& path) {
  process::Document opened = doc_;
  if (const auto error = process::OpenChainFile(render::LocalPath(path), opened)) {
    if (!QFileInfo::exists(path)) ForgetRecent(path);
    throw *error;
  }
  Replace(std::move(opened), path);
  AddRecent(path);
}

bool ChainDocument::Save() {
  if (path_.isEmpty()) return SaveAs();
  SaveTo(path_);
  return true;
}

bool ChainDocument::SaveAs() {
  if (!user_) return false;
  const QString path = user_->AskSaveFile(ProposedFile(path_, kChainSuffix));
  if (path.isEmpty()) return false;
  SaveTo(path);
  return true;
}

void ChainDocument::SaveTo(const QString& path) {
  if (const auto error = process::SaveChainFile(render::LocalPath(path), doc_.chain)) throw *error;
  hasFile_ = true;
  SetPath(path);
  history_.setClean();
  EmitUnsaved();
  KeepChain();
  AddRecent(path);
}

QStringList ChainDocument::RecentFiles() const {
  return Settings().value(kRecentKey).toStringList();
}

void ChainDocument::AddRecent(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  QStringList recent = RecentFiles();
  recent.removeAll(absolute);
  recent.prepend(absolute);
  while (recent.size() > kRecentFiles) recent.removeLast();
  Settings().setValue(kRecentKey, recent);
}

void ChainDocument::ForgetRecent(const QString& path) {
  QStringList recent = RecentFiles();
  if (recent.removeAll(QFileInfo(path).absoluteFilePath()) > 0)
    Settings().setValue(kRecentKey, recent);
}

bool ChainDocument::MayClose() {
  if (!Unsaved()) return true;
  if (!user_) {
    keepRecovery_ = true;
    return true;
  }
  switch (user_->AskAboutChanges()) {
    case DocumentUser::Changes::Discard:
      return true;
    case DocumentUser::Changes::Save:
      // Asked inside handlers and outside them (a window closing): a failed save is reported
      // here and keeps the chain open.
      try {
        return Save();
      } catch (...) {
        HandleException(std::current_exception());
        return false;
      }
    default:
      return false;
  }
}

bool ChainDocument::MayEnd() {
  if (!endAgreed_) endAgreed_ = MayClose();
  return endAgreed_;
}

bool ChainDocument::MayEndSession(bool mayAsk) {
  if (mayAsk) return MayEnd();
  keepRecovery_ = true;
  return true;
}

void ChainDocument::KeepChain() {
  if (!Unsaved()) {
    recovery_.Remove();
    return;
  }
  const auto error = recovery_.Write(doc_.chain, path_);
  if (error && !recoveryWarned_) {
    recoveryWarned_ = true;
    emit warning(QString::fromStdString(*error) + NotKept());
  }
}

void ChainDocument::OfferRecovery() {
  if (!recovery_.Owned() || !recovery_.Exists()) return;
  RecoveryFile::Left left;
  if (const auto error = recovery_.Read(left)) {
    const QString aside = recovery_.PutAside();
    emit warning(
        tr("Цепочку, не сохраненную при прошлом завершении, не удалось восстановить: %1")
            .arg(QString::fromStdString(*error)) +
        (aside.isEmpty() ? QString() : tr("\nФайл восстановления сохранен как «%1».").arg(aside)));
    return;
  }
  if (user_ && user_->AskRecover()) {
    Recover(std::move(left));
    return;
  }
  // Declined: the next start does not ask again.
  recovery_.Remove();
}

void ChainDocument::Recover(RecoveryFile::Left left) {
  // The base the recovered edits are undone to: the chain's file as it is now, or an empty chain
  // in the recovered chain's pressure, flow and model.
  process::Document base = process::NewDocument(
      left.document.chain.barInput, left.document.chain.flow, left.document.chain.model);
  if (!left.chainPath.isEmpty()) {
    process::Document opened = base;
    if (!process::OpenChainFile(render::LocalPath(left.chainPath), opened))
      base = std::move(opened);
  }
  Replace(std::move(base), left.chainPath);
  const std::optional<std::size_t> first = First(left.document);
  Push(tr("Восстановление цепочки"), std::move(left.document), std::nullopt, first);
}

}  // namespace idcalc
