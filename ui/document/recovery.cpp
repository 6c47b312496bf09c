// The recovery file of the open chain, the name of its file, and their lock.
#include "ui/document/recovery.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <cerrno>

#include "core/language.h"
#include "fileio/errno_text.h"
#include "fileio/read_file.h"
#include "fileio/write_file.h"
#include "process/chain_file.h"
#include "ui/document/settings.h"

namespace idcalc {
namespace {

constexpr std::size_t kMaxPathBytes = 4096;  // PATH_MAX

std::string Local(const QString& path) {
  return QFile::encodeName(path).toStdString();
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

// No link is followed at the end of the name: unlink removes a link itself, never what it names.
void RemoveFile(const QString& path) {
  ::unlink(Local(path).c_str());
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
  const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
  if (fd < 0) {
    const int error = errno;
    problem_ = error == ELOOP
                   ? Fill(Tr(QT_TRANSLATE_NOOP("RecoveryFile", "«%1» — символьная ссылка")), {lock})
                   : Fill(Tr(QT_TRANSLATE_NOOP("RecoveryFile", "Не удалось создать файл «%1»: %2")),
                          {lock, fileio::ErrnoText(error)});
    return;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    problem_ = Fill(Tr(QT_TRANSLATE_NOOP("RecoveryFile", "«%1» — не обычный файл")), {lock});
    ::close(fd);
    return;
  }
  // A lock that a running program holds is never taken over; one whose program is gone is free.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK)
      problem_ =
          Fill(Tr(QT_TRANSLATE_NOOP("RecoveryFile", "Не удалось заблокировать файл «%1»: %2")),
               {lock, fileio::ErrnoText(errno)});
    ::close(fd);
    return;
  }
  lock_ = fd;
}

RecoveryFile::~RecoveryFile() {
  if (lock_ >= 0) ::close(lock_);
}

QString RecoveryFile::Path() {
  return QDir(DataFolder()).filePath(QStringLiteral("recovery.idchain.json"));
}

bool RecoveryFile::Exists() const {
  struct stat st;
  return ::lstat(Local(Path()).c_str(), &st) == 0;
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
  struct stat st;
  if (::lstat(Local(NamePath()).c_str(), &st) == 0) {
    if (auto error =
            fileio::ReadSmallFile(Local(NamePath()), kMaxPathBytes, name, fileio::Links::Refuse))
      return error->message();
    left.chainPath = QFile::decodeName(QByteArray::fromStdString(name));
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
  // rename() moves a link itself; the name is new, so nothing is replaced.
  if (QFile::exists(aside) || ::rename(Local(Path()).c_str(), Local(aside).c_str()) != 0)
    return QString();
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
