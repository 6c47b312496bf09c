// Reading the panel's entries and writing the chain's rows.
#include "ui/diagramma/chain_texts.h"

#include <algorithm>

#include "core/errors.h"
#include "core/number_text.h"
#include "process/table.h"
#include "process/texts.h"
#include "text/entry.h"

namespace idcalc {
namespace {

QString Caption(const char* header, const char* footer) {
  return QString::fromUtf8(header) + QStringLiteral(", ") + QString::fromUtf8(footer);
}

// The short names of a given pair's two values and their units, by input type.
struct PairNames {
  const char *first, *firstUnit, *second, *secondUnit;
};
constexpr PairNames kPairNames[] = {
    {"d", "г/кГ", "I", "кДж/кГ"}, {"t", "°С", "I", "кДж/кГ"}, {"t", "°С", "F", "%"},
    {"t", "°С", "d", "г/кГ"},     {"t", "°С", "tм", "°С"},
};

}  // namespace

Entry ReadEntry(const QString& caption, const QString& text) {
  const QByteArray utf8 = text.trimmed().toUtf8();
  if (utf8.isEmpty()) return {std::nullopt, caption + QStringLiteral(": введите число")};
  Fixed4 f;
  CalcFault fault;
  if (TryReadEntry(std::string_view(utf8.constData(), std::size_t(utf8.size())), DecimalSeparator(),
                   f, fault))
    return {f, QString()};
  if (fault.kind == FaultKind::Conversion)
    return {std::nullopt,
            caption + QStringLiteral(": «") + text.trimmed() + QStringLiteral("» — не число")};
  return {std::nullopt, caption + QStringLiteral(": число вне диапазона")};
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
      rows << name + QStringLiteral(" — задано: ") +
                  QString::fromStdString(process::Quantity(n.first, g->first, n.firstUnit, sep)) +
                  QStringLiteral(", ") +
                  QString::fromStdString(process::Quantity(n.second, g->second, n.secondUnit, sep));
    } else if (processRow < table.processes.size()) {
      // The table's row of this state's process: name, start, end, parameters.
      const auto& row = table.processes[processRow++];
      rows << name + QStringLiteral(" — ") + QString::fromStdString(row[0]) +
                  QStringLiteral(" из ") + QString::fromStdString(row[1]) + QStringLiteral(": ") +
                  QString::fromStdString(row[3]);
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
