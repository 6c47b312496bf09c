// The recovery file of the open chain, the name of its file, and their lock.
#include "ui/document/recovery.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <cerrno>

#include "core/language.h"
#include "fileio/own_file.h"
#include "fileio/read_file.h"
#include "fileio/write_file.h"
#include "process/chain_file.h"
#include "render/local_path.h"
#include "ui/document/settings.h"

namespace idcalc {
namespace {

constexpr std::size_t kMaxPathBytes = 4096;  // PATH_MAX

std::string Local(const QString& path) {
  return render::LocalPath(path);
}

// A message of the recovery file in the program's language, marked by QT_TRANSLATE_NOOP.
std::string Tr(const char* source) {
  return QCoreApplication::translate("RecoveryFile", source).toStdString();
}

QString LockPath() {
  return RecoveryFile::Path() + QStringLiteral(".lock");
}

QString NamePath() {
  return RecoveryFile::Path() + QStringLiteral(".file");
}

// No link is followed at the end of the name: a link itself is removed, never what it names.
void RemoveFile(const QString& path) {
  fileio::RemoveName(Local(path));
}

}  // namespace

RecoveryFile::RecoveryFile() {
  const QString folder = DataFolder();
  if (!QDir().mkpath(folder)) {
    problem_ = Fill(Tr(QT_TRANSLATE_NOOP("RecoveryFile", "Не удалось создать каталог «%1»")),
                    {Local(folder)});
    return;
  }
  const std::string lock = Local(LockPath());
  std::string reason;
  switch (lock_.Take(lock, reason)) {
    case fileio::HeldLock::Outcome::Taken:
    case fileio::HeldLock::Outcome::HeldByAnother:  // a running program's: never taken over
      break;
    case fileio::HeldLock::Outcome::Link:
      problem_ = Fill(Tr(QT_TRANSLATE_NOOP("RecoveryFile", "«%1» — символьная ссылка")), {lock});
      break;
    case fileio::HeldLock::Outcome::NotRegular:
      problem_ = Fill(Tr(QT_TRANSLATE_NOOP("RecoveryFile", "«%1» — не обычный файл")), {lock});
      break;
    case fileio::HeldLock::Outcome::CannotCreate:
      problem_ = Fill(Tr(QT_TRANSLATE_NOOP("RecoveryFile", "Не удалось создать файл «%1»: %2")),
                      {lock, reason});
      break;
    case fileio::HeldLock::Outcome::CannotLock:
      problem_ =
          Fill(Tr(QT_TRANSLATE_NOOP("RecoveryFile", "Не удалось заблокировать файл «%1»: %2")),
               {lock, reason});
      break;
  }
}

RecoveryFile::~RecoveryFile() = default;

QString RecoveryFile::Path() {
  return QDir(DataFolder()).filePath(QStringLiteral("recovery.idchain.json"));
}

bool RecoveryFile::Exists() const {
  return fileio::NameExists(Local(Path()));
}

std::optional<std::string> RecoveryFile::Write(const process::Chain& chain,
                                               const QString& chainPath) {
  if (!Owned()) return problem_;
  // The name first: the chain that follows it is the one it belongs to.
  if (writtenPath_ != chainPath) {
    if (chainPath.isEmpty()) {
      RemoveFile(NamePath());
    } else if (const auto error = fileio::WriteFileAtomically(Local(NamePath()), Local(chainPath),
                                                              fileio::Links::Refuse)) {
      return error->message();
    }
    writtenPath_ = chainPath;
  }
  if (const auto error = fileio::WriteFileAtomically(Local(Path()), process::ChainToJson(chain),
                                                     fileio::Links::Refuse))
    return error->message();
  return std::nullopt;
}

std::optional<std::string> RecoveryFile::Read(Left& out) const {
  std::string text;
  if (auto error = fileio::ReadSmallFile(Local(Path()), process::kMaxChainFileBytes, text,
                                         fileio::Links::Refuse))
    return error->message();
  Left left{process::NewDocument(), QString()};
  const std::string where =
      Fill(Tr(QT_TRANSLATE_NOOP("RecoveryFile", "Файл «%1», ")), {Local(Path())});
  try {
    if (auto refusal = process::Commit(left.document, process::ChainFromJson(text).chain))
      return where + Fill(Tr(QT_TRANSLATE_NOOP("RecoveryFile", "цепочка: %1")), {refusal->what()});
  } catch (const Failure& e) {
    return where + e.message();
  }
  // A chain without a file has no name beside it.
  std::string name;
  if (fileio::NameExists(Local(NamePath()))) {
    if (auto error =
            fileio::ReadSmallFile(Local(NamePath()), kMaxPathBytes, name, fileio::Links::Refuse))
      return error->message();
    left.chainPath = render::FromLocalPath(name);
  }
  out = std::move(left);
  return std::nullopt;
}

QString RecoveryFile::PutAside() {
  if (!Owned()) return QString();
  const QString aside =
      QDir(DataFolder())
          .filePath(QStringLiteral("recovery-unreadable-") +
                    QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")) +
                    QStringLiteral(".idchain.json"));
  // A link is moved itself; the name is new, so nothing is replaced.
  if (QFile::exists(aside) || !fileio::RenameToNew(Local(Path()), Local(aside))) return QString();
  RemoveFile(NamePath());
  return aside;
}

void RecoveryFile::Remove() {
  if (!Owned()) return;
  RemoveFile(Path());
  RemoveFile(NamePath());
  writtenPath_.reset();
}

}  // namespace idcalc
