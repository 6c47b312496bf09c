// The processes' end states: the defining pair in extended arithmetic, then the calculator.
#include "process/processes.h"

#include "core/constants.h"
#include "core/errors.h"
#include "core/extended.h"
#include "core/limits.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/solve.h"
#include "process/kinds.h"
#include "process/texts.h"

namespace idcalc::process {
namespace {

constexpr std::int64_t kOne = 10000;  // 1, raw
// Above this moisture content every temperature's enthalpy is past the band table at any
// pressure factor the diagram takes (I > 900 kJ/kg): the steam bisection's upper end.
constexpr std::int64_t kMoistureSearchTop = 10000000;  // 1000 g/kg

std::string Value(Fixed4 v, const Phrase& unit) {
  std::string text = Number(v, DecimalSeparator());
  text += ' ';
  text += Say(unit);
  return text;
}

// A refusal's words with its numbers and names filled in, in the current language.
std::string Words(const Phrase& pattern, std::initializer_list<std::string_view> arguments) {
  return Fill(Say(pattern), arguments);
}

[[noreturn]] void Refuse(std::string_view process, std::string_view why) {
  std::string message(process);
  message += ": ";
  message += why;
  throw Refused(message);
}

// [dst] := R(e), an arithmetic fault refused in the process's name.
Fixed4 Stored(std::string_view process, Ext e) {
  Fixed4 f;
  try {
    Store(f, e);
  } catch (const CalcError& error) {
    Refuse(process, CoreMessage(error));
  }
  return f;
}

struct PairNames {
  Phrase first, firstUnit, second, secondUnit;
};
constexpr PairNames kNames[] = {
    {kSymbolD2, kGramsPerKg, kSymbolI2, kKjPerKg},  // type 1
    {kSymbolT2, kDegrees, kSymbolI2, kKjPerKg},     // type 2
    {},
    {kSymbolT2, kDegrees, kSymbolD2, kGramsPerKg},  // type 4
};

// The calculator's state for the pair, or a refusal naming the pair and the calculator's fault
// (a band table's end, a division by zero …).
End Complete(const Calculator& calc, std::string_view process, int type, Fixed4 first,
             Fixed4 second) {
  CalcFault fault;
  const std::optional<Reading> r = calc.FromPair(type, first, second, &fault);
  if (!r) {
    const PairNames& n = kNames[type - 1];
    Refuse(process, Words({"конечная точка (%1; %2): %3", "end point (%1; %2): %3"},
                          {Quantity(n.first, first, n.firstUnit),
                           Quantity(n.second, second, n.secondUnit), CoreMessage(fault)}));
  }
  return End{Given{type, first, second}, *r, std::nullopt, std::nullopt};
}

// An end given by its t2 or d2 must not lie beyond the saturation curve.
void RefuseBeyondSaturation(std::string_view process, const End& end, const std::string& target) {
  if (end.reading.F.raw > kSaturatedRaw)
    Refuse(process, Words({"%1 за линией насыщения (%2)", "%1 beyond the saturation line (%2)"},
                          {target, Quantity(kSymbolF, end.reading.F, kPercent)}));
}

// F2 above the start's F and at most 100 %.
void CheckTargetHumidity(std::string_view process, Fixed4 F2, Fixed4 startF) {
  const std::string asked = Quantity(kSymbolF2, F2, kPercent);
  if (F2.raw > kSaturatedRaw) Refuse(process, Words({"%1 выше 100 %", "%1 above 100 %"}, {asked}));
  if (F2.raw < startF.raw)
    Refuse(process, Words({"%1 ниже начальной влажности %2", "%1 below the start's humidity %2"},
                          {asked, Value(startF, kPercent)}));
}

[[noreturn]] void RefuseUnreachable(std::string_view process, Fixed4 F2) {
  Refuse(process, Words({"%1 не достигается в пределах I-d диаграммы",
                         "%1 is not reached within the diagram"},
                        {Quantity(kSymbolF2, F2, kPercent)}));
}

// At d = const to t2; below the start's dew point is the coil's, not dry cooling. Where the model
// does not mean its dew point (the tables' below 0 °C, or above the air), past the saturation
// line is.
End HeatTo(const Calculator& calc, const Reading& start, Fixed4 t2, std::string_view name,
           const std::string& asked = {}) {
  const std::string prefix = asked.empty() ? "" : asked + ": ";
  const bool cooling = t2.raw < start.t.raw && start.hasDewPoint;
  const bool dewPointMeant = Gives(calc.model(), start.dewPoint, start.t);
  if (cooling && dewPointMeant && t2.raw < start.dewPoint.raw)
    Refuse(name,
           prefix + Words({"%1 ниже точки росы: охлаждение с осушением (точка росы %2)",
                           "%1 below the dew point: that is cooling with dehumidification "
                           "(dew point %2)"},
                          {Quantity(kSymbolT2, t2, kDegrees), Value(start.dewPoint, kDegrees)}));
  End end = Complete(calc, name, kTempMoisture, t2, start.d);
  if (cooling && !dewPointMeant)
    RefuseBeyondSaturation(name, end, prefix + Quantity(kSymbolT2, t2, kDegrees));
  return end;
}

// Along I = const down from t = tFrom, the highest t whose F reaches F2 (F2 at most 100 %), by
// bisection over the raw temperature from tLow up; nothing when none does within the diagram.
std::optional<Fixed4> TempReachingOnIsenthalp(const Calculator& calc, Fixed4 tFrom, Fixed4 I,
                                              Fixed4 F2, Fixed4 tLow) {
  if (tFrom.raw < tLow.raw) return std::nullopt;
  // Along I = const the moisture content, and with it F, grows as t falls: the first t that falls
  // short of F2 lies just above the answer. The physical model refuses a (t, I) beyond saturation,
  // which lies below the answer; a refusal of the tables counts as falling short, as it did.
  const bool refusedBelow = calc.model()->fogBeyondSaturation;
  const auto shortOfTarget = [&](std::int64_t t) {
    const auto r = calc.FromTempEnthalpy(Fixed4{t}, I);
    return r ? r->F.raw < F2.raw : !refusedBelow;
  };
  std::int64_t t = idcalc::FirstTrue(tLow.raw, tFrom.raw, shortOfTarget) - 1;
  // The physical model's F never passes 100 %: to saturation is to the curve's first t it takes
  // whose rounded (d, I) does not read as fog either.
  if (refusedBelow && F2.raw == kSaturatedRaw)
    for (++t; t < tFrom.raw; ++t) {
      const auto r = calc.FromTempEnthalpy(Fixed4{t}, I);
      if (r && !idcalc::BeyondSaturation(calc, r->F, r->d, r->I)) break;
    }
  if (t < tLow.raw) return std::nullopt;
  return Fixed4{t};
}

// The saturated moisture content at t, where the diagram has its saturation curve.
std::optional<Fixed4> SaturatedMoisture(const Calculator& calc, Fixed4 t) {
  const auto s = idcalc::AtHumidity(calc, t, Fixed4{kSaturatedRaw});
  if (!s) return std::nullopt;
  return s->d;
}

// An end (t2, d2) given by a process's numbers must not lie beyond saturation; `why` names the
// numbers that put it there.
void RefuseAboveSaturation(const Calculator& calc, std::string_view process, Fixed4 t2, Fixed4 d2,
                           const std::string& why) {
  const auto dSat = SaturatedMoisture(calc, t2);
  if (dSat && d2.raw <= dSat->raw) return;
  // Where the curve has left the enthalpy table, the state's own F tells; a refusal of the state
  // is the end's own to word.
  if (!dSat) {
    const auto r = calc.FromTempMoisture(t2, d2);
    if (!r || r->F.raw <= kSaturatedRaw) return;
  }
  std::string text =
      Words({"%1: конечная точка (%2; %3) за линией насыщения",
             "%1: end point (%2; %3) beyond the saturation line"},
            {why, Quantity(kSymbolT2, t2, kDegrees), Quantity(kSymbolD2, d2, kGramsPerKg)});
  if (dSat)
    text += Words({" (насыщение при %1)", " (saturation at %1)"}, {Value(*dSat, kGramsPerKg)});
  Refuse(process, text);
}

// A number a process is given, refused outside [low, high] with the range named.
void CheckRange(std::string_view process, const Phrase& name, Fixed4 v, const Phrase& unit,
                std::int64_t low, std::int64_t high) {
  if (v.raw >= low && v.raw <= high) return;
  std::string range = Number(Fixed4{low}, DecimalSeparator()) + " … " + Value(Fixed4{high}, unit);
  if (Say(unit).empty()) range.pop_back();
  Refuse(process, Words({"%1 вне диапазона %2", "%1 outside the range %2"},
                        {Quantity(name, v, unit), range}));
}

// The chain's flow must carry what a process gives it.
void RefuseNoFlow(std::string_view process, Fixed4 flow) {
  if (flow.raw <= 0)
    Refuse(process, Words({"расход %1: процессу по мощности или расходу нужен расход воздуха "
                           "цепочки больше нуля",
                           "flow %1: a process by power or by flow needs the chain's air flow "
                           "above zero"},
                          {Quantity(kSymbolG, flow, kKgPerHour)}));
}

}  // namespace

End Heat(const Calculator& calc, const Reading& start, const Heating& p) {
  const KindDef& kind = Definition(Kind::Heating);
  return HeatTo(calc, start, p.t2, Say(p.t2.raw < start.t.raw ? kind.altName : kind.name));
}

End HumidifyAdiabatic(const Calculator& calc, const Reading& start, const Adiabatic& p,
                      Fixed4 tLow) {
  const std::string_view name = Say(Definition(Kind::Adiabatic).name);
  if (p.until == Adiabatic::Until::Temperature) {
    const std::string target = Quantity(kSymbolT2, p.value, kDegrees);
    if (p.value.raw > start.t.raw)
      Refuse(name,
             Words({"%1 выше начальной температуры %2", "%1 above the start's temperature %2"},
                   {target, Value(start.t, kDegrees)}));
    End end = Complete(calc, name, kTempEnthalpy, p.value, start.I);
    RefuseBeyondSaturation(name, end, target);
    return end;
  }
  CheckTargetHumidity(name, p.value, start.F);
  const auto t = TempReachingOnIsenthalp(calc, start.t, start.I, p.value, tLow);
  if (!t) RefuseUnreachable(name, p.value);
  return Complete(calc, name, kTempEnthalpy, *t, start.I);
}

End HumidifySteam(const Calculator& calc, const Reading& start, const Steam& p) {
  const std::string_view name = Say(Definition(Kind::Steam).name);
  if (p.until == Steam::Until::Moisture) {
    const std::string target = Quantity(kSymbolD2, p.value, kGramsPerKg);
    if (p.value.raw < start.d.raw)
      Refuse(name, Words({"%1 ниже начального влагосодержания %2",
                          "%1 below the start's moisture content %2"},
                         {target, Value(start.d, kGramsPerKg)}));
    End end = Complete(calc, name, kTempMoisture, start.t, p.value);
    RefuseBeyondSaturation(name, end, target);
    return end;
  }
  CheckTargetHumidity(name, p.value, start.F);
  // F grows with d; past the enthalpy table the calculator refuses, which ends the search too.
  const auto reachedOrRefused = [&](std::int64_t d) {
    const auto r = calc.FromTempMoisture(start.t, Fixed4{d});
    return !r || r->F.raw >= p.value.raw;
  };
  std::int64_t d = idcalc::FirstTrue(start.d.raw, kMoistureSearchTop, reachedOrRefused);
  // The physical model's F never passes 100 % and it refuses a d beyond the curve: to saturation
  // is to the last d it takes.
  if (calc.model()->fogBeyondSaturation && p.value.raw == kSaturatedRaw && d > start.d.raw &&
      !calc.FromTempMoisture(start.t, Fixed4{d}))
    --d;
  if (d > kMoistureSearchTop || !calc.FromTempMoisture(start.t, Fixed4{d}))
    RefuseUnreachable(name, p.value);
  return Complete(calc, name, kTempMoisture, start.t, Fixed4{d});
}

End CoolAndDry(const Calculator& calc, const Reading& start, const Coil& p, Fixed4 tLow) {
  const std::string_view name = Say(Definition(Kind::Coil).name);
  if (p.bypass.raw < 0 || p.bypass.raw >= kOne)
    Refuse(name, Words({"%1 вне диапазона 0 ≤ BF < 1", "%1 outside the range 0 ≤ BF < 1"},
                       {Quantity(Unchanged("BF"), p.bypass, kNoUnit)}));
  const std::string adpText = Quantity(Unchanged("t ADP"), p.tAdp, kDegrees);
  if (p.tAdp.raw >= start.t.raw)
    Refuse(name,
           Words({"%1 не ниже начальной температуры %2", "%1 not below the start's temperature %2"},
                 {adpText, Value(start.t, kDegrees)}));
  // Below the diagram's lowest temperature the model's saturation pressure rises again: no
  // saturation curve to put the ADP point on.
  if (p.tAdp.raw < tLow.raw)
    Refuse(name, Words({"%1 ниже нижней границы I-d диаграммы (%2)",
                        "%1 below the diagram's lower edge (%2)"},
                       {adpText, Value(tLow, kDegrees)}));
  const auto adp = idcalc::AtHumidity(calc, p.tAdp, Fixed4{kSaturatedRaw});
  if (!adp)
    Refuse(name, Words({"%1 вне диапазона I-d диаграммы", "%1 outside the diagram"}, {adpText}));
  if (adp->d.raw >= start.d.raw)
    Refuse(name,
           Words({"%1 не ниже начального влагосодержания %2: осушения нет, это сухое "
                  "охлаждение",
                  "%1 not below the start's moisture content %2: no dehumidification, "
                  "this is dry cooling"},
                 {Quantity({"d ADP", "x ADP"}, adp->d, kGramsPerKg), Value(start.d, kGramsPerKg)}));
  // [x2] := R([x_adp] + [BF] × ([x1] − [x_adp]) ÷ 10000)
  const Fixed4 d2 = Stored(name, Ext(adp->d) + Ext(p.bypass) * (Ext(start.d) - adp->d) / kOne);
  const Fixed4 I2 = Stored(name, Ext(adp->I) + Ext(p.bypass) * (Ext(start.I) - adp->I) / kOne);
  End end = Complete(calc, name, kMoistureEnthalpy, d2, I2);
  end.adp = *adp;
  return end;
}

End Mix(const Calculator& calc, const Reading& first, const Reading& second, const Mixing& p) {
  const std::string_view name = Say(Definition(Kind::Mixing).name);
  for (const auto& [label, flow] : {std::pair{"G₁", p.flowFrom}, std::pair{"G₂", p.flowWith}})
    if (flow.raw < 0 || flow.raw > kMaxFlowRaw)
      Refuse(name, Words({"расход %1 вне диапазона 0 … %2", "flow %1 outside the range 0 … %2"},
                         {Quantity(Unchanged(label), flow, kKgPerHour),
                          Value(Fixed4{kMaxFlowRaw}, kKgPerHour)}));
  if (p.flowFrom.raw + p.flowWith.raw == 0)
    Refuse(name, Say({"сумма расходов G₁ + G₂ равна нулю", "the flows' sum G₁ + G₂ is zero"}));
  // [x_M] := R(([G1] × [x1] + [G2] × [x2]) ÷ ([G1] + [G2])): raws in, a raw out.
  const Ext total = Ext(p.flowFrom) + p.flowWith;
  const Fixed4 d = Stored(name, (Ext(p.flowFrom) * first.d + Ext(p.flowWith) * second.d) / total);
  const Fixed4 I = Stored(name, (Ext(p.flowFrom) * first.I + Ext(p.flowWith) * second.I) / total);
  return Complete(calc, name, kMoistureEnthalpy, d, I);
}

End FollowRay(const Calculator& calc, const Reading& start, const Ray& p) {
  const std::string_view name = Say(Definition(Kind::Ray).name);
  const std::string ray = Quantity(Unchanged("ε"), p.epsilon, kKjPerKg);
  const std::string isotherm = Quantity(kSymbolT2, p.t2, kDegrees);
  // The model's relation of input type 2 with the ray's terms added: with ε = 0 it is that one.
  const EnthalpyRelation& rel = calc.model()->enthalpy;
  const Ext across = Ext(rel.vapourHeat) * p.t2 + rel.latentRaw - Ext(p.epsilon) / 1000;
  if (across.value() == 0)
    Refuse(name, Words({"%1 параллелен изотерме %2", "%1 is parallel to the isotherm %2"},
                       {ray, isotherm}));
  const Ext d = (Ext(start.I) - Ext(p.epsilon) * start.d / 10000000 - Ext(rel.dryAirHeat) * p.t2) /
                across * 10000;
  if (!(d < Ext(kMoistureSearchTop)) || d < Ext(-kMoistureSearchTop))
    Refuse(name, Words({"%1 почти параллелен изотерме %2: они встречаются за пределами I-d "
                        "диаграммы",
                        "%1 is nearly parallel to the isotherm %2: they meet outside the diagram"},
                       {ray, isotherm}));
  const Fixed4 d2 = Stored(name, d);
  if (d2.raw < 0)
    Refuse(name, Words({"луч встречает изотерму %1 при %2 < 0",
                        "the ray meets the isotherm %1 at %2 < 0"},
                       {isotherm, Quantity(kSymbolD2, d2, kGramsPerKg)}));
  End end = Complete(calc, name, kTempMoisture, p.t2, d2);
  RefuseBeyondSaturation(name, end, isotherm);
  return end;
}

Fixed4 HeatOf(Fixed4 flow, Fixed4 dI) {
  // Q·10000 = [G] × [ΔI] ÷ 36000 (kJ/h to W).
  Fixed4 q;
  Store(q, Ext(flow) * dI / 36000);
  return q;
}

Fixed4 WaterOf(Fixed4 flow, Fixed4 dd) {
  // water·10000 = [G] × [Δd] ÷ 10^7 (g/h to kg/h).
  Fixed4 w;
  Store(w, Ext(flow) * dd / 10000000);
  return w;
}

End HeatByPower(const Calculator& calc, const Reading& start, const HeatingPower& p, Fixed4 flow,
                Fixed4 tLow) {
  const KindDef& kind = Definition(Kind::HeatingPower);
  const bool cooling = p.power.raw < 0;
  const std::string_view name = Say(cooling ? kind.altName : kind.name);
  CheckRange(name, Unchanged("Q"), p.power, kKilowatts, -kMaxPowerRaw, kMaxPowerRaw);
  const std::string asked = Quantity(Unchanged("Q"), p.power, kKilowatts);
  if (p.power.raw == 0) return HeatTo(calc, start, start.t, name, asked);
  RefuseNoFlow(name, flow);
  // The heat the table gives for the end at t, in raw watts; none where the calculator refuses.
  const auto heatAt = [&](std::int64_t t) -> std::optional<std::int64_t> {
    const auto r = calc.FromTempMoisture(Fixed4{t}, start.d);
    if (!r) return std::nullopt;
    Fixed4 dI;
    Store(dI, Ext(r->I) - start.I);
    return HeatOf(flow, dI).raw;
  };
  const std::int64_t target = p.power.raw * 1000;  // kW to W, raw
  // The heat grows with t. Heating searches up from t1 to where the calculator stops, cooling down
  // to the diagram's lowest temperature; either finds the first t whose heat reaches the target.
  constexpr std::int64_t kSpan = 2000000;  // 200 °C
  std::int64_t low = cooling ? std::min(tLow.raw, start.t.raw) : start.t.raw;
  std::int64_t t;
  const bool fogRefused = calc.model()->fogBeyondSaturation;
  if (!cooling && fogRefused && !heatAt(low)) {
    // A start in fog, in a model that refuses (t, d) past saturation: at d1 the calculator gives
    // ends from the saturation line up to its top, below it the air stays fog. The top by whole
    // degrees down, then the line by bisection within that one stretch where it gives them.
    std::int64_t top = low + kSpan;
    while (top > low && !heatAt(top)) top -= 10000;
    if (top <= low)
      Refuse(name, Words({"%1 не достигается: конечная точка за пределами расчёта",
                          "%1 is not reached: the end point is beyond the calculation"},
                         {asked}));
    low = idcalc::FirstTrue(low, top, [&](std::int64_t x) { return heatAt(x).has_value(); });
    const auto q = heatAt(low), above = heatAt(low + 1);
    if (q && above && *q > target && 2 * (*q - target) > *above - *q)
      Refuse(name, Words({"%1: конечная точка в тумане: до линии насыщения нужно Q = %2",
                          "%1: the end point lies in the fog: the saturation line takes Q = %2"},
                         {asked, Value(Fixed4{(*q + 500) / 1000}, kKilowatts)}));
  }
  if (!cooling) {
    t = idcalc::FirstTrue(low, low + kSpan, [&](std::int64_t x) {
      const auto q = heatAt(x);
      return !q || *q >= target;
    });
    if (t > low + kSpan || !heatAt(t))
      Refuse(name, Words({"%1 не достигается: конечная точка за пределами расчёта",
                          "%1 is not reached: the end point is beyond the calculation"},
                         {asked}));
  } else {
    // A start in fog has no end at d1 below it: the search found none and named an end above the
    // start ("t₂ = 20.6318 °С" from 20.6317 °С).
    if (fogRefused && !heatAt(start.t.raw))
      Refuse(name, Words({"%1: начальное состояние в тумане: при d = const оно не охлаждается",
                          "%1: the start lies in the fog: it does not cool at constant d"},
                         {asked}));
    t = idcalc::FirstTrue(low, start.t.raw, [&](std::int64_t x) {
      const auto q = heatAt(x);
      return q && *q >= target;
    });
    const auto q = heatAt(t), above = heatAt(t + 1);
    // Where the calculator stops and still more than half a step short: at the lowest temperature
    // beyond the diagram; above it at the saturation curve of a model that refuses past it, so
    // that the rest of the heat would condense water.
    if (q && *q > target && above && 2 * (*q - target) > *above - *q) {
      if (t > low && !heatAt(t - 1) && start.hasDewPoint)
        Refuse(name, Words({"%1: t₂ ниже точки росы: охлаждение с осушением (точка росы %2)",
                            "%1: t₂ below the dew point: that is cooling with dehumidification "
                            "(dew point %2)"},
                           {asked, Value(start.dewPoint, kDegrees)}));
      if (t == low || !heatAt(t - 1))
        Refuse(name, Words({"%1 не достигается в пределах I-d диаграммы (нижняя граница %2)",
                            "%1 is not reached within the diagram (lower edge %2)"},
                           {asked, Value(Fixed4{t}, kDegrees)}));
    }
  }
  // Of t and the one below it, the heat nearer the target; the higher on a tie.
  if (t > low) {
    const auto q = heatAt(t), below = heatAt(t - 1);
    if (q && below && target - *below < *q - target) --t;
  }
  return HeatTo(calc, start, Fixed4{t}, name, asked);
}

End SteamByFlow(const Calculator& calc, const Reading& start, const SteamFlow& p, Fixed4 flow) {
  const std::string_view name = Say(Definition(Kind::SteamFlow).name);
  CheckRange(name, Unchanged("W"), p.water, kKgPerHour, 0, kMaxWaterRaw);
  const std::string asked = Quantity(Unchanged("W"), p.water, kKgPerHour);
  if (p.water.raw != 0) RefuseNoFlow(name, flow);
  // [d2] := R([d1] + [W] × 10^7 ÷ [G]), the inverse of WaterOf.
  const Fixed4 d2 =
      p.water.raw == 0 ? start.d : Stored(name, Ext(start.d) + Ext(p.water) * 10000000 / flow);
  RefuseAboveSaturation(calc, name, start.t, d2, asked);
  return Complete(calc, name, kTempMoisture, start.t, d2);
}

End Cool(const Calculator& calc, const Reading& start, const Cooler& p, Fixed4 flow) {
  const std::string_view name = Say(Definition(Kind::Cooler).name);
  CheckRange(name, Unchanged("Q"), p.power, kKilowatts, 0, kMaxPowerRaw);
  CheckRange(name, Unchanged("SHR"), p.shr, kNoUnit, 0, kOne);
  if (p.power.raw == 0)
    Refuse(name, Say({"Q = 0: воздухоохладитель отнимает тепло, Q > 0",
                      "Q = 0: an air cooler takes heat away, Q > 0"}));
  if (p.shr.raw == 0)
    Refuse(name, Say({"SHR = 0: без явного тепла воздух не охлаждается, 0 < SHR ≤ 1",
                      "SHR = 0: without sensible heat the air does not cool, 0 < SHR ≤ 1"}));
  RefuseNoFlow(name, flow);
  const EnthalpyRelation& rel = calc.model()->enthalpy;
  // ΔI·10000 = −[Q] × 3600 × 10000 ÷ [G]; its sensible part SHR·ΔI at d1, the latent rest at t2.
  const Ext dI = Ext(0) - Ext(p.power) * 36000000 / flow;
  const Ext sensible = dI * p.shr / kOne;
  const Fixed4 t2 =
      Stored(name, Ext(start.t) + sensible * kOne /
                                      (Ext(rel.dryAirHeat) * kOne + Ext(rel.vapourHeat) * start.d));
  const Fixed4 d2 = Stored(
      name, Ext(start.d) + (dI - sensible) * kOne / (Ext(rel.vapourHeat) * t2 + rel.latentRaw));
  const std::string asked = Quantity(Unchanged("Q"), p.power, kKilowatts) + "; " +
                            Quantity(Unchanged("SHR"), p.shr, kNoUnit);
  if (d2.raw < 0)
    Refuse(name, Words({"%1: осушение ниже d = 0 (%2)", "%1: dehumidification below x = 0 (%2)"},
                       {asked, Quantity(kSymbolD2, d2, kGramsPerKg)}));
  RefuseAboveSaturation(calc, name, t2, d2, asked);
  return Complete(calc, name, kTempMoisture, t2, d2);
}

End Recover(const Calculator& calc, const Reading& supply, const Reading& exhaust,
            const Recovery& p, Fixed4 flow, Fixed4 tLow) {
  const KindDef& kind = Definition(Kind::Recovery);
  const std::string_view name = Say(p.etaD.raw != 0 ? kind.altName : kind.name);
  CheckRange(name, Unchanged("ηt"), p.etaT, kNoUnit, 0, kOne);
  CheckRange(name, {"ηd", "ηx"}, p.etaD, kNoUnit, 0, kOne);
  if (p.flowExhaust.raw <= 0 || p.flowExhaust.raw > kMaxFlowRaw)
    Refuse(name, Words({"расход вытяжки %1 вне диапазона 0 < Gв ≤ %2",
                        "exhaust flow %1 outside the range 0 < Gex ≤ %2"},
                       {Quantity({"Gв", "Gex"}, p.flowExhaust, kKgPerHour),
                        Value(Fixed4{kMaxFlowRaw}, kKgPerHour)}));
  // [x2] := R([x1] + [η] × ([xE] − [x1]) ÷ 10000)
  const Fixed4 t2 = Stored(name, Ext(supply.t) + Ext(p.etaT) * (Ext(exhaust.t) - supply.t) / kOne);
  const Fixed4 d2 = Stored(name, Ext(supply.d) + Ext(p.etaD) * (Ext(exhaust.d) - supply.d) / kOne);
  RefuseAboveSaturation(calc, name, t2, d2, std::string(Say({"приток", "supply"})));
  End end = Complete(calc, name, kTempMoisture, t2, d2);

  // What the supply took, the exhaust gave: [xE2] := R([xE] − [G] × ([x2] − [x1]) ÷ [GE]).
  const auto given = [&](Fixed4 e, Fixed4 x2, Fixed4 x1) {
    return Stored(name, Ext(e) - Ext(flow) * (Ext(x2) - x1) / p.flowExhaust);
  };
  const Fixed4 IE2 = given(exhaust.I, end.reading.I, supply.I);
  const Fixed4 dE2 = given(exhaust.d, end.reading.d, supply.d);
  const std::string outlet = Words(
      {"выход вытяжки (%1; %2)", "exhaust outlet (%1; %2)"},
      {Quantity({"dв₂", "xex₂"}, dE2, kGramsPerKg), Quantity({"Iв₂", "hex₂"}, IE2, kKjPerKg)});
  if (dE2.raw < 0)
    Refuse(name, Words({"%1: влаги вытяжки не хватает на такой перенос",
                        "%1: the exhaust has too little moisture for such a transfer"},
                       {outlet}));
  CalcFault fault;
  const auto balance = calc.FromPair(kMoistureEnthalpy, dE2, IE2, &fault);
  if (!balance) Refuse(name, outlet + ": " + CoreMessage(fault));
  ExhaustOutlet out{Given{kMoistureEnthalpy, dE2, IE2}, *balance, Fixed4{}, false};
  if (idcalc::BeyondSaturation(calc, balance->F, balance->d, balance->I)) {
    // Water condenses: the outlet is the saturated air of the balance's enthalpy, the rest drains.
    // Down the isenthalp from dry air, which lies above the curve whichever way the heat went.
    const auto dry = calc.FromMoistureEnthalpy(Fixed4{}, IE2);
    const auto t =
        TempReachingOnIsenthalp(calc, dry ? dry->t : exhaust.t, IE2, Fixed4{kSaturatedRaw}, tLow);
    if (!t)
      Refuse(name, Words({"%1: конденсация вытяжки ниже нижней границы I-d диаграммы",
                          "%1: the exhaust condenses below the diagram's lower edge"},
                         {outlet}));
    const auto saturated = calc.FromTempEnthalpy(*t, IE2);
    if (!saturated)
      Refuse(name, Words({"%1: насыщенная вытяжка вне расчёта",
                          "%1: the saturated exhaust is beyond the calculation"},
                         {outlet}));
    Fixed4 dd;
    Store(dd, Ext(dE2) - saturated->d);
    out = {Given{kTempEnthalpy, *t, IE2}, *saturated, WaterOf(p.flowExhaust, dd), false};
    out.frost = out.condensate.raw > 0 && t->raw < 0;
  }
  end.exhaust = out;
  return end;
}

}  // namespace idcalc::process
