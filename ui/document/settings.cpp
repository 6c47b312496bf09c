// The settings store, the move of the old one, the data folder and the chosen model.
#include "ui/document/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace idcalc {
namespace {

const QString kModelKey = QStringLiteral("calculation/model");

}  // namespace

void MoveOldSettings() {
  QSettings old(QStringLiteral("Unknown Organization"), QString::fromLatin1(kSettingsName));
  const QString oldFile = old.fileName();
  if (!QFile::exists(oldFile)) return;
  QSettings store = Settings();
  for (const QString& key : old.allKeys())
    if (!store.contains(key)) store.setValue(key, old.value(key));
  store.sync();
  if (store.status() != QSettings::NoError) return;  // the old file stays until they are moved
  old.clear();
  old.sync();
  QFile::remove(oldFile);
  QDir().rmdir(QFileInfo(oldFile).path());  // only when empty
}

QString DataFolder() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
  const auto location = QStandardPaths::GenericStateLocation;
#else
  const auto location = QStandardPaths::GenericDataLocation;
#endif
  // By the program's own name, whatever the organisation: where earlier versions kept it.
  return QDir(QStandardPaths::writableLocation(location))
      .filePath(QString::fromLatin1(kSettingsName));
}

Model StoredModel() {
  const QByteArray key = Settings().value(kModelKey).toString().toUtf8();
  return ModelByKey(std::string_view(key.constData(), static_cast<std::size_t>(key.size())))
      .value_or(Model());
}

void StoreModel(Model model) {
  const std::string_view key = model.key();
  Settings().setValue(kModelKey, QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())));
}

}  // namespace idcalc
