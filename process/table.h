// The chain's table: its states and processes with their figures, as cells for a painter, as
// aligned text, as CSV and as JSON.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "process/calculate.h"
#include "process/chain.h"
#include "process/zones.h"
#include "text/json_writer.h"

namespace idcalc::process {

struct Column {
  std::string title;
  bool number;  // right-aligned
};

struct Table {
  std::string title;  // "Цепочка процессов: P = 101325 Па; G = 10000 кГ/ч"
  // State, t, d, I, F, wet bulb, dew point, note ("туман" beyond saturation); with a zone shown,
  // where in it the state lies ("оптимальная", "допустимая", "в зоне", "вне зоны").
  std::vector<Column> stateColumns;
  std::vector<std::vector<std::string>> states;
  // Process, start (mixing: "A + B"), end, parameters, Δt, Δd, ΔI, Q, water (empty for mixing).
  std::vector<Column> processColumns;
  std::vector<std::vector<std::string>> processes;
};

// The cells of `calculated` (the calculation of `chain`), numbers written with `separator`; with
// `zone`, the column of where each state lies in it, and the zone named in the title.
Table BuildTable(const Chain& chain, const Calculated& calculated, std::string_view separator,
                 const ComfortZone* zone = nullptr);

// Where the state lies in the zone, as the table's cell says it.
std::string ZoneCell(const ComfortZone& zone, const Reading& r);

// What the engineer should hear of a chain that calculates: each recovery whose exhaust condenses
// below 0 °C ("Рекуперация «Р»: иней …"). Empty when nothing is wrong.
std::vector<std::string> ChainWarnings(const Chain& chain, const Calculated& calculated,
                                       std::string_view separator);

// The title, then each part's header and rows in columns two blanks apart, parts apart by a
// blank line; every line ends with "\n".
std::string TableText(const Table& table);

// The table as CSV for the locale whose decimal separator is `separator` (the one the table was
// built with): fields apart by ";" when it is ",", by "," otherwise; a field holding the field
// separator, a quote or a line break is quoted, its quotes doubled. The title, the states and
// the processes as three blocks apart by an empty line; lines end with CR LF.
std::string TableCsv(const Table& table, std::string_view separator);

// The table as a spreadsheet pastes it into cells from the clipboard: the same blocks as TableCsv,
// cells apart by a tab, lines ending with "\n"; a tab or line break inside a cell becomes a blank.
// The numbers keep the table's separator.
std::string TableTsv(const Table& table);

// One JSON object with every figure as an exact number (see docs/cli.md, "Process chains"), written
// as the next value of `w` (so another object may hold it as a member), or as a text of its own
// ending in a line feed.
// With `zone`, the zone (its key, name, source and regions) and each state's region (or null).
void WriteTableJson(JsonWriter& w, const Chain& chain, const Calculated& calculated,
                    const ComfortZone* zone = nullptr);
std::string TableJson(const Chain& chain, const Calculated& calculated,
                      const ComfortZone* zone = nullptr);

}  // namespace idcalc::process
