// The chosen model in the user's settings, by its key ("tables", "ashrae").
#include "ui/secunda/model_setting.h"

#include <QSettings>

namespace idcalc {
namespace {

const QString kKey = QStringLiteral("calculation/model");

QSettings Settings() {
  return QSettings(QStringLiteral("idcalc"), QStringLiteral("idcalc"));
}

}  // namespace

Model StoredModel() {
  const QByteArray key = Settings().value(kKey).toString().toUtf8();
  return ModelByKey(std::string_view(key.constData(), static_cast<std::size_t>(key.size())))
      .value_or(Model());
}

void StoreModel(Model model) {
  const std::string_view key = model.key();
  Settings().setValue(kKey, QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())));
}

}  // namespace idcalc
