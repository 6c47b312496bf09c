// Checking a chain and calculating its states in order, with the figures of each process.
#include "process/calculate.h"

#include <array>
#include <string>
#include <unordered_set>

#include "core/errors.h"
#include "core/extended.h"
#include "core/limits.h"
#include "core/number_text.h"
#include "core/solve.h"
#include "core/unicode.h"
#include "process/kinds.h"
#include "process/processes.h"
#include "process/texts.h"
#include "process/utf8.h"
#include "process/zones.h"

namespace idcalc::process {
namespace {

// The given pair calculated as typing it would calculate, any input type; raises CalcError with
// the calculator's message.
Reading CalculateGiven(const Calculator& calc, const Given& g) {
  CalcFault fault;
  const auto r = calc.FromPair(g.inputType, g.first, g.second, &fault);
  if (!r) throw CalcError(fault.kind, std::string(fault.message));
  return *r;
}

End RunProcess(const Calculator& calc, const idcalc::Limits& limits, Fixed4 flow, const Process& p,
               const std::vector<CalculatedState>& done) {
  const KindDef& kind = Definition(p.parameters);
  std::array<Reading, kMaxFields> referenced;
  std::size_t n = 0;
  for (const FieldDef& f : kind.fields())
    if (f.type == FieldDef::Type::Reference) referenced[n++] = done[f.state(p.parameters)].reading;
  return kind.run({calc, done[p.from].reading, {referenced.data(), n}, limits.tLow, flow},
                  p.parameters);
}

// [dst] := R(a − b), exact for any two raws; a difference beyond the range faults.
Fixed4 Difference(Fixed4 a, Fixed4 b) {
  Fixed4 r;
  Store(r, Ext(a) - b);
  return r;
}

ProcessFigures Figures(const End& end, const Reading& start, std::string_view name, Fixed4 flow,
                       bool exchanges) {
  ProcessFigures f;
  f.name = name;
  f.pair = end.pair;
  f.dt = Difference(end.reading.t, start.t);
  f.dd = Difference(end.reading.d, start.d);
  f.dI = Difference(end.reading.I, start.I);
  if (exchanges) {
    f.heat = HeatOf(flow, f.dI);
    f.water = WaterOf(flow, f.dd);
  }
  f.adp = end.adp;
  f.exhaust = end.exhaust;
  return f;
}

// The calculator's message for a chain's refusal: its arithmetic faults carry the calculation
// window's own English texts, which a Russian message of the chain must not quote; in English the
// chain words them alike.
std::string FaultText(const CalcError& e) {
  switch (e.kind()) {
    case FaultKind::Invalid:
      return std::string(Say({"недопустимая операция при расчёте: значения вне его пределов",
                              "invalid operation in the calculation: values beyond its range"}));
    case FaultKind::DivideByZero:
      return std::string(
          Say({"деление на ноль при расчёте", "division by zero in the calculation"}));
    case FaultKind::Overflow:
      return std::string(Say({"переполнение при расчёте: значения вне его пределов",
                              "overflow in the calculation: values beyond its range"}));
    default:
      return CoreMessage(e);
  }
}

std::string Ordinal(std::size_t i) {
  return Fill(Say({"Состояние № %1", "State no. %1"}), {std::to_string(i + 1)});
}

std::string Said(const Phrase& phrase) {
  return std::string(Say(phrase));
}

}  // namespace

std::optional<std::string> NameProblem(std::string_view name) {
  if (name.empty()) return Said({"пустое имя", "empty name"});
  std::size_t characters = 0;
  char32_t first = 0, last = 0;
  for (std::size_t pos = 0; pos < name.size(); ++characters) {
    char32_t c;
    if (!NextUtf8(name, pos, c)) return Said({"имя не в кодировке UTF-8", "the name is not UTF-8"});
    if (IsControlCharacter(c))
      return Said({"управляющий символ в имени", "a control character in the name"});
    // A right-to-left override would turn the rest of a line round where the name is shown.
    if (IsBidiControl(c))
      return Said(
          {"символ направления письма в имени", "a writing-direction character in the name"});
    // A zero-width space or a byte order mark shows nothing: two names would look alike, and
    // a name of it alone would look like none.
    if (IsFormatCharacter(c))
      return Said({"невидимый символ в имени", "an invisible character in the name"});
    // The line and paragraph separators break the label and the table's row in two.
    if (c == 0x2028 || c == 0x2029)
      return Said({"перевод строки в имени", "a line break in the name"});
    // A combining mark first joins whatever is shown before the name: a quote, a column's edge.
    if (characters == 0 && IsCombiningMark(c))
      return Said(
          {"имя начинается с комбинируемого знака", "the name begins with a combining mark"});
    if (characters == 0) first = c;
    last = c;
  }
  // Any blank, the ideographic space as much as the plain one: a name of blanks alone is none.
  if (IsBlankCharacter(first) || IsBlankCharacter(last))
    return Said({"имя начинается или кончается пробелом", "the name begins or ends with a blank"});
  if (characters > kMaxNameLength)
    return Fill(Say({"имя длиннее %1 символов", "the name is longer than %1 characters"}),
                {std::to_string(kMaxNameLength)});
  return std::nullopt;
}

std::optional<std::string> TitleBlockProblem(const TitleBlock& block) {
  const std::pair<Phrase, const std::string*> fields[] = {{{"Проект", "Project"}, &block.project},
                                                          {{"Объект", "Object"}, &block.object},
                                                          {{"Автор", "Author"}, &block.author},
                                                          {{"Дата", "Date"}, &block.date}};
  for (const auto& [caption, text] : fields)
    if (text->size() > kMaxTitleFieldBytes)
      return Fill(Say({"Штамп листа: поле «%1» длиннее %2 байт",
                       "Title block: the field “%1” is longer than %2 bytes"}),
                  {Say(caption), std::to_string(kMaxTitleFieldBytes)});
  return std::nullopt;
}

Calculated Calculate(const Chain& chain) {
  const auto chainFails = [](const std::string& message) -> void {
    throw Failure(FailureCode::Chain, message, std::nullopt, message);
  };
  if (chain.flow.raw < 0 || chain.flow.raw > kMaxFlowRaw)
    chainFails(
        Fill(Say({"Расход %1 вне диапазона 0 … %2 %3", "Flow %1 outside the range 0 … %2 %3"}),
             {Quantity(kSymbolG, chain.flow, kKgPerHour),
              Number(Fixed4{kMaxFlowRaw}, DecimalSeparator()), Say(kKgPerHour)}));
  if (chain.states.size() > kMaxStates)
    chainFails(Fill(Say({"В цепочке больше %1 состояний", "The chain has more than %1 states"}),
                    {std::to_string(kMaxStates)}));
  if (chain.titleBlock)
    if (const auto problem = TitleBlockProblem(*chain.titleBlock)) chainFails(*problem);
  if (chain.zones.size() > kMaxZones)
    chainFails(Fill(Say({"В цепочке больше %1 зон", "The chain has more than %1 zones"}),
                    {std::to_string(kMaxZones)}));
  for (std::size_t i = 0; i < chain.zones.size(); ++i) {
    const UserZone& zone = chain.zones[i];
    if (const auto problem = ZoneProblem(zone))
      chainFails((NameProblem(zone.name)
                      ? Fill(Say({"Зона № %1", "Zone no. %1"}), {std::to_string(i + 1)})
                      : Fill(Say({"Зона «%1»", "Zone “%1”"}), {zone.name})) +
                 ": " + *problem);
    for (std::size_t j = 0; j < i; ++j)
      if (chain.zones[j].name == zone.name)
        chainFails(
            Fill(Say({"Зона «%1» уже есть", "The zone “%1” is there already"}), {zone.name}));
  }

  const Calculator calc(chain.barInput, chain.model);
  const idcalc::Limits limits = idcalc::ComputeLimits(calc);
  if (!limits.valid)
    chainFails(Fill(
        Say({"Давление %1 вне диапазона I-d диаграммы", "Pressure %1 outside the diagram's range"}),
        {PressureText(chain.barInput, DecimalSeparator())}));

  Calculated out{chain.barInput, calc.pressure(), calc.pressureFactor(), chain.flow, {}};
  out.states.reserve(chain.states.size());
  std::unordered_set<std::string_view> names;
  for (std::size_t i = 0; i < chain.states.size(); ++i) {
    const ChainState& state = chain.states[i];
    const auto fails = [&](const std::string& detail, bool named = true) -> void {
      throw Failure(
          FailureCode::ChainState,
          (named ? Fill(Say({"Состояние «%1»", "State “%1”"}), {state.name}) : Ordinal(i)) + ": " +
              detail,
          i, detail);
    };
    if (const auto problem = NameProblem(state.name)) fails(*problem, false);
    if (!names.insert(state.name).second)
      fails(Fill(Say({"имя «%1» уже занято", "the name “%1” is taken"}), {state.name}), false);

    CalculatedState result;
    if (const Given* given = state.given()) {
      if (!IsInputType(given->inputType))
        fails(Fill(Say({"тип ввода %1 вне 1 … 5", "input type %1 outside 1 … 5"}),
                   {std::to_string(given->inputType)}));
      try {
        result.reading = CalculateGiven(calc, *given);
      } catch (const CalcError& e) {
        fails(FaultText(e));
      }
    } else {
      const Process& p = *state.process();
      for (const std::size_t start : Starts(p))
        if (start >= i)
          fails(Said({"процесс начинается не с состояния выше него в цепочке",
                      "the process does not start from a state above it in the chain"}));
      const Reading& start = out.states[p.from].reading;
      const std::string_view name = ProcessName(p.parameters, start.t);
      try {
        const End end = RunProcess(calc, limits, chain.flow, p, out.states);
        result.reading = end.reading;
        result.process = Figures(end, start, name, chain.flow, Definition(p.parameters).exchanges);
      } catch (const Refused& r) {
        fails(r.what());
      } catch (const CalcError& e) {
        fails(std::string(name) + ": " + FaultText(e));
      }
    }
    result.beyondSaturation =
        idcalc::BeyondSaturation(calc, result.reading.F, result.reading.d, result.reading.I);
    out.states.push_back(std::move(result));
  }
  return out;
}

}  // namespace idcalc::process
