// The file dialogs of the chain menu.
#include "ui/diagramma/chain_files.h"

#include <QFileDialog>

#include "ui/document/chain_document.h"

namespace idcalc {
namespace {

const QString kChainFilter =
    QStringLiteral("Цепочка процессов (*.idchain.json *.json);;Все файлы (*)");

// `suffix` added to a name that does not end in `ending`.
QString WithSuffix(QString path, const QString& ending, const QString& suffix) {
  if (!path.isEmpty() && !path.endsWith(ending, Qt::CaseInsensitive)) path += suffix;
  return path;
}

}  // namespace

QString DialogChainFiles::Open(const QString& proposed, QWidget* parent) {
  return QFileDialog::getOpenFileName(parent, QStringLiteral("Открыть цепочку"), proposed,
                                      kChainFilter);
}

QString DialogChainFiles::SaveChain(const QString& proposed, QWidget* parent) {
  return WithSuffix(QFileDialog::getSaveFileName(parent, QStringLiteral("Сохранить цепочку"),
                                                 proposed, kChainFilter),
                    QStringLiteral(".json"), kChainSuffix);
}

QString DialogChainFiles::SaveCsv(const QString& proposed, QWidget* parent) {
  return WithSuffix(QFileDialog::getSaveFileName(parent, QStringLiteral("Экспорт таблицы цепочки"),
                                                 proposed, QStringLiteral("Таблица CSV (*.csv)")),
                    QStringLiteral(".csv"), QStringLiteral(".csv"));
}

}  // namespace idcalc
