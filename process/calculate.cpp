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
// window's English texts, which a Russian message of the chain must not quote.
std::string FaultText(const CalcError& e) {
  switch (e.kind()) {
    case FaultKind::Invalid:
      return "недопустимая операция при расчёте: значения вне его пределов";
    case FaultKind::DivideByZero:
      return "деление на ноль при расчёте";
    case FaultKind::Overflow:
      return "переполнение при расчёте: значения вне его пределов";
    default:
      return e.message();
  }
}

std::string Ordinal(std::size_t i) {
  return "Состояние № " + std::to_string(i + 1);
}

}  // namespace

std::optional<std::string> NameProblem(std::string_view name) {
  if (name.empty()) return "пустое имя";
  std::size_t characters = 0;
  char32_t first = 0, last = 0;
  for (std::size_t pos = 0; pos < name.size(); ++characters) {
    char32_t c;
    if (!NextUtf8(name, pos, c)) return "имя не в кодировке UTF-8";
    if (IsControlCharacter(c)) return "управляющий символ в имени";
    // A right-to-left override would turn the rest of a line round where the name is shown.
    if (IsBidiControl(c)) return "символ направления письма в имени";
    // A zero-width space or a byte order mark shows nothing: two names would look alike, and
    // a name of it alone would look like none.
    if (IsFormatCharacter(c)) return "невидимый символ в имени";
    if (characters == 0) first = c;
    last = c;
  }
  // Any blank, the ideographic space as much as the plain one: a name of blanks alone is none.
  if (IsBlankCharacter(first) || IsBlankCharacter(last))
    return "имя начинается или кончается пробелом";
  if (characters > kMaxNameLength)
    return "имя длиннее " + std::to_string(kMaxNameLength) + " символов";
  return std::nullopt;
}

std::optional<std::string> TitleBlockProblem(const TitleBlock& block) {
  const std::pair<const char*, const std::string*> fields[] = {{"Проект", &block.project},
                                                               {"Объект", &block.object},
                                                               {"Автор", &block.author},
                                                               {"Дата", &block.date}};
  for (const auto& [caption, text] : fields)
    if (text->size() > kMaxTitleFieldBytes)
      return std::string("Штамп листа: поле «") + caption + "» длиннее " +
             std::to_string(kMaxTitleFieldBytes) + " байт";
  return std::nullopt;
}

Calculated Calculate(const Chain& chain) {
  const auto chainFails = [](const std::string& message) -> void {
    throw ChainError(std::nullopt, message, message);
  };
  if (chain.flow.raw < 0 || chain.flow.raw > kMaxFlowRaw)
    chainFails("Расход " + Quantity("G", chain.flow, kKgPerHour) + " вне диапазона 0 … " +
               Number(Fixed4{kMaxFlowRaw}, DecimalSeparator()) + " " + std::string(kKgPerHour));
  if (chain.states.size() > kMaxStates)
    chainFails("В цепочке больше " + std::to_string(kMaxStates) + " состояний");
  if (chain.titleBlock)
    if (const auto problem = TitleBlockProblem(*chain.titleBlock)) chainFails(*problem);
  if (chain.zones.size() > kMaxZones)
    chainFails("В цепочке больше " + std::to_string(kMaxZones) + " зон");
  for (std::size_t i = 0; i < chain.zones.size(); ++i) {
    const UserZone& zone = chain.zones[i];
    if (const auto problem = ZoneProblem(zone))
      chainFails((NameProblem(zone.name) ? "Зона № " + std::to_string(i + 1)
                                         : "Зона «" + zone.name + "»") +
                 ": " + *problem);
    for (std::size_t j = 0; j < i; ++j)
      if (chain.zones[j].name == zone.name) chainFails("Зона «" + zone.name + "» уже есть");
  }

  const Calculator calc(chain.barInput, chain.model);
  const idcalc::Limits limits = idcalc::ComputeLimits(calc);
  if (!limits.valid)
    chainFails("Давление " + PressureText(chain.barInput, DecimalSeparator()) +
               " вне диапазона I-d диаграммы");

  Calculated out{chain.barInput, calc.pressure(), calc.pressureFactor(), chain.flow, {}};
  out.states.reserve(chain.states.size());
  std::unordered_set<std::string_view> names;
  for (std::size_t i = 0; i < chain.states.size(); ++i) {
    const ChainState& state = chain.states[i];
    const auto fails = [&](const std::string& detail, bool named = true) -> void {
      throw ChainError(i, (named ? "Состояние «" + state.name + "»" : Ordinal(i)) + ": " + detail,
                       detail);
    };
    if (const auto problem = NameProblem(state.name)) fails(*problem, false);
    if (!names.insert(state.name).second) fails("имя «" + state.name + "» уже занято", false);

    CalculatedState result;
    if (const Given* given = state.given()) {
      if (!IsInputType(given->inputType))
        fails("тип ввода " + std::to_string(given->inputType) + " вне 1 … 5");
      try {
        result.reading = CalculateGiven(calc, *given);
      } catch (const CalcError& e) {
        fails(FaultText(e));
      }
    } else {
      const Process& p = *state.process();
      for (const std::size_t start : Starts(p))
        if (start >= i) fails("процесс начинается не с состояния выше него в цепочке");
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
