// The recovery file of the open chain, and its lock.
#include "ui/diagramma/recovery.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "fileio/write_file.h"
#include "process/chain_file.h"
#include "render/local_path.h"

namespace idcalc {

RecoveryFile::RecoveryFile() {
  const QString folder = QFileInfo(Path()).path();
  if (!QDir().mkpath(folder)) return;
  auto lock = std::make_unique<QLockFile>(Path() + QStringLiteral(".lock"));
  // A lock whose program is gone is stale at once; a live one's is never taken over.
  lock->setStaleLockTime(0);
  if (lock->tryLock(0)) lock_ = std::move(lock);
}

RecoveryFile::~RecoveryFile() = default;

QString RecoveryFile::Path() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
  const auto location = QStandardPaths::StateLocation;
#else
  const auto location = QStandardPaths::AppLocalDataLocation;
#endif
  return QDir(QStandardPaths::writableLocation(location))
      .filePath(QStringLiteral("recovery.idchain.json"));
}

std::optional<std::string> RecoveryFile::Write(const process::Chain& chain) {
  if (!Owned()) return std::nullopt;
  return fileio::WriteFileAtomically(render::LocalPath(Path()), process::ChainToJson(chain));
}

void RecoveryFile::Remove() {
  if (Owned()) QFile::remove(Path());
}

}  // namespace idcalc
