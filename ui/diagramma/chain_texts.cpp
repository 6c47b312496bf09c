// Reading the panel's entries and writing the chain's rows.
#include "ui/diagramma/chain_texts.h"

#include <QCoreApplication>
#include <algorithm>

#include "core/errors.h"
#include "core/number_text.h"
#include "process/table.h"
#include "process/texts.h"
#include "text/entry.h"
#include "text/units.h"

namespace idcalc {
namespace {

QString Said(const Phrase& phrase) {
  const std::string_view text = Say(phrase);
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString Caption(const Phrase& header, const Phrase& footer) {
  return Said(header) + QStringLiteral(", ") + Said(footer);
}

// The short names of a given pair's two values and their units, by input type.
struct PairNames {
  Phrase first, firstUnit, second, secondUnit;
};
constexpr Phrase kT{"t", "t"}, kPercent{"%", "%"};
constexpr PairNames kPairNames[] = {
    {words::kMoisture, words::kGramsPerKg, words::kEnthalpy, words::kKjPerKg},
    {kT, words::kDegrees, words::kEnthalpy, words::kKjPerKg},
    {kT, words::kDegrees, words::kHumidity, kPercent},
    {kT, words::kDegrees, words::kMoisture, words::kGramsPerKg},
    {kT, words::kDegrees, words::kWetBulb, words::kDegrees},
};

}  // namespace

Entry ReadEntry(const QString& caption, const QString& text) {
  const QByteArray utf8 = text.trimmed().toUtf8();
  if (utf8.isEmpty())
    return {std::nullopt,
            QCoreApplication::translate("ChainTexts", "%1: введите число").arg(caption)};
  Fixed4 f;
  CalcFault fault;
  if (TryReadEntry(std::string_view(utf8.constData(), std::size_t(utf8.size())), DecimalSeparator(),
                   f, fault))
    return {f, QString()};
  if (fault.kind == FaultKind::Conversion)
    return {std::nullopt, QCoreApplication::translate("ChainTexts", "%1: «%2» — не число")
                              .arg(caption, text.trimmed())};
  return {std::nullopt,
          QCoreApplication::translate("ChainTexts", "%1: число вне диапазона").arg(caption)};
}

QString EntryText(Fixed4 v) {
  return QString::fromStdString(Fixed4ToText(v));
}

QStringList ChainRows(const process::Document& doc) {
  const std::string sep(DecimalSeparator());
  const process::Table table = process::BuildTable(doc.chain, doc.calculated, sep);
  QStringList rows;
  std::size_t processRow = 0;
  for (const process::ChainState& state : doc.chain.states) {
    const QString name = QString::fromStdString(state.name);
    if (const process::Given* g = state.given()) {
      const int type = std::clamp(g->inputType, 1, 5);
      const PairNames& n = kPairNames[type - 1];
      //: A given state in the chain's list: its name and its pair.
      rows << QCoreApplication::translate("ChainTexts", "%1 — задано: %2, %3")
                  .arg(name,
                       QString::fromStdString(
                           process::Quantity(Say(n.first), g->first, Say(n.firstUnit), sep)),
                       QString::fromStdString(
                           process::Quantity(Say(n.second), g->second, Say(n.secondUnit), sep)));
    } else if (processRow < table.processes.size()) {
      // The table's row of this state's process: name, start, end, parameters.
      const auto& row = table.processes[processRow++];
      //: A state made by a process in the chain's list: its name, the process, its start and
      //: its parameters.
      rows << QCoreApplication::translate("ChainTexts", "%1 — %2 из %3: %4")
                  .arg(name, QString::fromStdString(row[0]), QString::fromStdString(row[1]),
                       QString::fromStdString(row[3]));
    } else {
      rows << name;
    }
  }
  return rows;
}

QString FirstCaption(int inputType) {
  if (!IsInputType(inputType)) return {};
  const PairNames& n = kPairNames[inputType - 1];
  return Caption(n.first, n.firstUnit);
}

QString SecondCaption(int inputType) {
  if (!IsInputType(inputType)) return {};
  const PairNames& n = kPairNames[inputType - 1];
  return Caption(n.second, n.secondUnit);
}

}  // namespace idcalc
