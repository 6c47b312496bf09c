// Building the chain's table and writing it as text, CSV and JSON.
#include "process/table.h"

#include <algorithm>

#include "process/chain_file.h"
#include "process/kinds.h"
#include "process/texts.h"
#include "text/json_writer.h"

namespace idcalc::process {
namespace {

std::string Unit(const Phrase& name, const Phrase& unit) {
  return std::string(Say(name)) + ", " + std::string(Say(unit));
}

std::string Title(const Phrase& phrase) {
  return std::string(Say(phrase));
}

constexpr Phrase kCondensate{"конденсат", "condensate"};

std::size_t Characters(std::string_view s) {
  return static_cast<std::size_t>(std::count_if(
      s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void AppendAligned(std::string& out, const std::vector<Column>& columns,
                   const std::vector<std::vector<std::string>>& rows) {
  std::vector<std::size_t> width(columns.size());
  for (std::size_t c = 0; c < columns.size(); ++c) {
    width[c] = Characters(columns[c].title);
    for (const auto& row : rows) width[c] = std::max(width[c], Characters(row[c]));
  }
  const auto line = [&](const auto& cell) {
    std::string text;
    for (std::size_t c = 0; c < columns.size(); ++c) {
      const std::string_view s = cell(c);
      const std::string pad(width[c] - Characters(s), ' ');
      if (c != 0) text += "  ";
      if (columns[c].number) text += pad;
      text += s;
      if (!columns[c].number) text += pad;
    }
    text.erase(text.find_last_not_of(' ') + 1);
    out += text;
    out += '\n';
  };
  line([&](std::size_t c) -> std::string_view { return columns[c].title; });
  for (const auto& row : rows) line([&](std::size_t c) -> std::string_view { return row[c]; });
}

void AppendCsvLine(std::string& out, char fieldSeparator, const std::vector<std::string>& fields) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i != 0) out += fieldSeparator;
    const std::string& f = fields[i];
    if (f.find_first_of(std::string{fieldSeparator, '"', '\r', '\n'}) == std::string::npos) {
      out += f;
      continue;
    }
    out += '"';
    for (const char c : f) {
      if (c == '"') out += '"';
      out += c;
    }
    out += '"';
  }
  out += "\r\n";
}

std::vector<std::string> Titles(const std::vector<Column>& columns) {
  std::vector<std::string> titles;
  for (const Column& c : columns) titles.push_back(c.title);
  return titles;
}

// A state's figures; a wet bulb or dew point the model does not mean (core/model.h Gives), or dry
// air's dew point, null, as the batch's JSON gives it.
void ReadingFields(JsonWriter& w, Model m, const Reading& r) {
  w.Field("t", r.t);
  w.Field("d", r.d);
  w.Field("I", r.I);
  w.Field("F", r.F);
  const auto temperature = [&](std::string_view key, Fixed4 v, bool has) {
    w.Key(key);
    if (has && Gives(m, v, r.t))
      w.Number(v);
    else
      w.Null();
  };
  temperature("wetBulb", r.wetBulb, true);
  temperature("dewPoint", r.dewPoint, r.hasDewPoint);
  w.Field("satPressure", r.satPressure);
}

void PairField(JsonWriter& w, const Given& pair) {
  w.Key("pair");
  w.BeginObject();
  w.Key("inputType");
  w.Integer(pair.inputType);
  w.Field("first", pair.first);
  w.Field("second", pair.second);
  w.EndObject();
}

// The note of an exhaust outlet: the water condensed from it, and frost below 0 °C.
std::string ExhaustNote(const ExhaustOutlet& e, std::string_view sep) {
  if (e.condensate.raw == 0) return "";
  std::string note = e.frost ? std::string(Say(kFrost)) + ", " : "";
  return note + Quantity(kCondensate, e.condensate, kKgPerHour, sep);
}

// The region of the zone that holds the state, or null.
void ZoneField(JsonWriter& w, const ComfortZone& zone, const Reading& r) {
  w.Key("zone");
  if (const auto region = RegionOf(zone, r))
    w.String(zone.regions[*region].name);
  else
    w.Null();
}

void OptionalField(JsonWriter& w, std::string_view key, const std::optional<Fixed4>& v) {
  w.Key(key);
  if (v)
    w.Number(*v);
  else
    w.Null();
}

}  // namespace

std::string ZoneCell(const ComfortZone& zone, const Reading& r) {
  const auto region = RegionOf(zone, r);
  return region ? zone.regions[*region].name : std::string(Say({"вне зоны", "outside the zone"}));
}

Table BuildTable(const Chain& chain, const Calculated& calculated, std::string_view sep,
                 const ComfortZone* zone) {
  Table t;
  t.title =
      Fill(Say({"Цепочка процессов: %1; %2", "Process chain: %1; %2"}),
           {PressureText(chain.barInput, sep), Quantity(kSymbolG, chain.flow, kKgPerHour, sep)});
  // The tables are the default and their table stays as it was; the physical model is named.
  if (!chain.model.isDefault()) t.title += "; " + std::string(chain.model.name());
  if (zone) t.title += Fill(Say({"; зона: %1", "; zone: %1"}), {zone->name});
  t.stateColumns = {
      {Title({"Состояние", "State"}), false},      {Unit(Unchanged("t"), kDegrees), true},
      {Unit(words::kMoisture, kGramsPerKg), true}, {Unit(words::kEnthalpy, kKjPerKg), true},
      {Unit(words::kHumidity, kPercent), true},    {Unit(words::kWetBulb, kDegrees), true},
      {Unit(words::kDewPoint, kDegrees), true},    {Title({"Примечание", "Note"}), false}};
  t.processColumns = {
      {Title({"Процесс", "Process"}), false},     {Title({"Начало", "Start"}), false},
      {Title({"Конец", "End"}), false},           {Title({"Параметры", "Parameters"}), false},
      {Unit(Unchanged("Δt"), kDegrees), true},    {Unit({"Δd", "Δx"}, kGramsPerKg), true},
      {Unit({"ΔI", "Δh"}, kKjPerKg), true},       {Unit(Unchanged("Q"), kKilowatts), true},
      {Unit({"Вода", "Water"}, kKgPerHour), true}};
  if (zone) t.stateColumns.push_back({Title({"Зона", "Zone"}), false});
  const auto number = [&](Fixed4 v) { return Number(v, sep); };
  const auto optional = [&](const std::optional<Fixed4>& v) { return v ? number(*v) : ""; };
  for (std::size_t i = 0; i < chain.states.size() && i < calculated.states.size(); ++i) {
    const ChainState& state = chain.states[i];
    const CalculatedState& c = calculated.states[i];
    const Reading& r = c.reading;
    const auto row = [&](const std::string& name, const Reading& r, std::string note) {
      t.states.push_back({name, number(r.t), number(r.d), number(r.I), number(r.F),
                          WetBulbOrDewPoint(chain.model, r.wetBulb, r.t, sep),
                          r.hasDewPoint ? WetBulbOrDewPoint(chain.model, r.dewPoint, r.t, sep)
                                        : std::string(Say(kNoDewPointShort)),
                          std::move(note)});
      if (zone) t.states.back().push_back(ZoneCell(*zone, r));
    };
    row(state.name, r, c.beyondSaturation ? std::string(Say(kFog)) : "");
    const Process* p = state.process();
    if (p == nullptr || !c.process) continue;
    const ProcessFigures& f = *c.process;
    if (f.exhaust)
      row(ExhaustOutletName(state.name), f.exhaust->reading, ExhaustNote(*f.exhaust, sep));
    std::string from;
    for (const std::size_t start : Starts(*p))
      from += (from.empty() ? "" : " + ") + chain.states[start].name;
    t.processes.push_back({std::string(f.name), from, state.name,
                           ParametersText(p->parameters, sep), number(f.dt), number(f.dd),
                           number(f.dI), f.heat ? Kilowatts(*f.heat, sep) : "", optional(f.water)});
  }
  return t;
}

std::vector<std::string> ChainWarnings(const Chain& chain, const Calculated& calculated,
                                       std::string_view sep) {
  std::vector<std::string> warnings;
  for (std::size_t i = 0; i < chain.states.size() && i < calculated.states.size(); ++i) {
    const auto& f = calculated.states[i].process;
    if (!f || !f->exhaust || !f->exhaust->frost) continue;
    const ExhaustOutlet& x = *f->exhaust;
    warnings.push_back(Fill(
        Say({"%1 «%2»: иней на теплообменнике: вытяжка выходит при %3 ниже своей точки росы, %4 "
             "замерзает; нужна защита от обмерзания",
             "%1 “%2”: frost on the exchanger: the exhaust leaves at %3 below its dew point, %4 "
             "freezes; frost protection is needed"}),
        {f->name, chain.states[i].name, Quantity(Unchanged("t"), x.reading.t, kDegrees, sep),
         Quantity(kCondensate, x.condensate, kKgPerHour, sep)}));
  }
  return warnings;
}

std::string TableText(const Table& table) {
  std::string out = table.title + "\n\n";
  AppendAligned(out, table.stateColumns, table.states);
  if (!table.processes.empty()) {
    out += '\n';
    AppendAligned(out, table.processColumns, table.processes);
  }
  return out;
}

std::string TableCsv(const Table& table, std::string_view separator) {
  const char field = separator == "," ? ';' : ',';
  std::string out;
  AppendCsvLine(out, field, {table.title});
  out += "\r\n";
  AppendCsvLine(out, field, Titles(table.stateColumns));
  for (const auto& row : table.states) AppendCsvLine(out, field, row);
  out += "\r\n";
  AppendCsvLine(out, field, Titles(table.processColumns));
  for (const auto& row : table.processes) AppendCsvLine(out, field, row);
  return out;
}

std::string TableTsv(const Table& table) {
  std::string out;
  const auto line = [&out](const std::vector<std::string>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (i > 0) out += '\t';
      for (const char c : cells[i]) out += (c == '\t' || c == '\n' || c == '\r') ? ' ' : c;
    }
    out += '\n';
  };
  line({table.title});
  out += '\n';
  line(Titles(table.stateColumns));
  for (const auto& row : table.states) line(row);
  out += '\n';
  line(Titles(table.processColumns));
  for (const auto& row : table.processes) line(row);
  return out;
}

void WriteTableJson(JsonWriter& w, const Chain& chain, const Calculated& calculated,
                    const ComfortZone* zone) {
  w.BeginObject();
  w.Field("format", "idcalc-chain-table");
  w.Key("version");
  w.Integer(kChainVersion);
  if (!chain.model.isDefault()) w.Field("model", chain.model.key());
  w.Field("barInput", calculated.barInput);
  w.Field("pressure", calculated.pressure);
  w.Field("pressureFactor", calculated.pressureFactor);
  w.Field("flow", calculated.flow);
  // Only a zone shown adds to the table: the tables of other chains stay as they were.
  if (zone) {
    w.Key("zone");
    w.BeginObject();
    w.Field("key", zone->key);
    w.Field("name", zone->name);
    w.Field("source", zone->source);
    w.Key("regions");
    w.BeginArray();
    for (const ZoneRegion& r : zone->regions) {
      w.BeginObject();
      w.Field("name", r.name);
      w.Field("tMin", r.tMin);
      w.Field("tMax", r.tMax);
      w.Field("FMin", r.FMin);
      w.Field("FMax", r.FMax);
      w.EndObject();
    }
    w.EndArray();
    w.EndObject();
  }
  w.Key("states");
  w.BeginArray();
  for (std::size_t i = 0; i < chain.states.size() && i < calculated.states.size(); ++i) {
    const CalculatedState& c = calculated.states[i];
    w.BeginObject();
    w.Field("name", chain.states[i].name);
    WriteSource(w, chain, chain.states[i]);
    ReadingFields(w, chain.model, c.reading);
    w.Key("beyondSaturation");
    w.Bool(c.beyondSaturation);
    if (zone) ZoneField(w, *zone, c.reading);
    w.EndObject();
  }
  w.EndArray();
  w.Key("processes");
  w.BeginArray();
  for (std::size_t i = 0; i < chain.states.size() && i < calculated.states.size(); ++i) {
    const Process* p = chain.states[i].process();
    const auto& f = calculated.states[i].process;
    if (p == nullptr || !f) continue;
    w.BeginObject();
    w.Field("state", chain.states[i].name);
    w.Field("label", f->name);
    PairField(w, f->pair);
    w.Field("dt", f->dt);
    w.Field("dd", f->dd);
    w.Field("dI", f->dI);
    OptionalField(w, "heatW", f->heat);  // exactly, in W
    OptionalField(w, "water", f->water);
    w.Key("adp");
    if (f->adp) {
      w.BeginObject();
      ReadingFields(w, chain.model, *f->adp);
      w.EndObject();
    } else {
      w.Null();
    }
    // Only heat recovery has an exhaust side: the tables of other chains stay as they were.
    if (f->exhaust) {
      w.Key("exhaust");
      w.BeginObject();
      w.Field("name", ExhaustOutletName(chain.states[i].name));
      PairField(w, f->exhaust->pair);
      ReadingFields(w, chain.model, f->exhaust->reading);
      w.Field("condensate", f->exhaust->condensate);
      w.Key("frost");
      w.Bool(f->exhaust->frost);
      if (zone) ZoneField(w, *zone, f->exhaust->reading);
      w.EndObject();
    }
    w.EndObject();
  }
  w.EndArray();
  w.EndObject();
}

std::string TableJson(const Chain& chain, const Calculated& calculated, const ComfortZone* zone) {
  JsonWriter w;
  WriteTableJson(w, chain, calculated, zone);
  w.Raw("\n");
  return w.take();
}

}  // namespace idcalc::process
