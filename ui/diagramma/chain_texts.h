// The process panel's texts: entries read as the calculator reads them, the chain's list rows,
// the captions of a given pair's fields.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "core/fixed4.h"
#include "process/document.h"

namespace idcalc {

// A field's text read as the calculator reads a typed entry, with the current separator; or
// the problem, naming the field by `caption` ("t₂: введите число").
struct Entry {
  std::optional<Fixed4> value;
  QString problem;
};
Entry ReadEntry(const QString& caption, const QString& text);

// A value as the panel writes it into a field: its exact text with the current separator.
QString EntryText(Fixed4 v);

// One row per state of the document: "К — Нагрев из С: t₂ = 22 °С", "Н — задано: t = -15 °С,
// F = 80 %".
QStringList ChainRows(const process::Document& doc);

// The captions of the two values of an input type ("t, °С", "F, %").
QString FirstCaption(int inputType);
QString SecondCaption(int inputType);

}  // namespace idcalc
