// The file dialogs of the chain menu.
#include "ui/diagramma/chain_files.h"

#include <QCoreApplication>
#include <QFileDialog>

#include "ui/document/chain_document.h"

namespace idcalc {
namespace {

QString ChainFilter() {
  return QCoreApplication::translate("ChainFiles",
                                     "Цепочка процессов (*.idchain.json *.json);;Все файлы (*)");
}

// `suffix` added to a name that does not end in `ending`.
QString WithSuffix(QString path, const QString& ending, const QString& suffix) {
  if (!path.isEmpty() && !path.endsWith(ending, Qt::CaseInsensitive)) path += suffix;
  return path;
}

}  // namespace

QString DialogChainFiles::Open(const QString& proposed, QWidget* parent) {
  return QFileDialog::getOpenFileName(parent,
                                      QCoreApplication::translate("ChainFiles", "Открыть цепочку"),
                                      proposed, ChainFilter());
}

QString DialogChainFiles::SaveChain(const QString& proposed, QWidget* parent) {
  return WithSuffix(QFileDialog::getSaveFileName(
                        parent, QCoreApplication::translate("ChainFiles", "Сохранить цепочку"),
                        proposed, ChainFilter()),
                    QStringLiteral(".json"), kChainSuffix);
}

QString DialogChainFiles::SaveCsv(const QString& proposed, QWidget* parent) {
  return WithSuffix(
      QFileDialog::getSaveFileName(
          parent, QCoreApplication::translate("ChainFiles", "Экспорт таблицы цепочки"), proposed,
          QCoreApplication::translate("ChainFiles", "Таблица CSV (*.csv)")),
      QStringLiteral(".csv"), QStringLiteral(".csv"));
}

}  // namespace idcalc
