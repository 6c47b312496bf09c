// Where the chain menu gets its file names: the file dialogs, or a replacement in tests.
#pragma once

#include <QString>

class QWidget;

namespace idcalc {

class ChainFiles {
 public:
  virtual ~ChainFiles() = default;
  // The chain file to open, or an empty text when the user cancels.
  virtual QString Open(const QString& proposed, QWidget* parent) = 0;
  // The file to save the chain to, or the table's CSV; empty when the user cancels.
  virtual QString SaveChain(const QString& proposed, QWidget* parent) = 0;
  virtual QString SaveCsv(const QString& proposed, QWidget* parent) = 0;
};

// The file dialogs; a saved chain's name gets ".idchain.json" when it does not end in ".json",
// the table's ".csv".
class DialogChainFiles : public ChainFiles {
 public:
  QString Open(const QString& proposed, QWidget* parent) override;
  QString SaveChain(const QString& proposed, QWidget* parent) override;
  QString SaveCsv(const QString& proposed, QWidget* parent) override;
};

}  // namespace idcalc
