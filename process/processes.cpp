// The processes' end states: the defining pair in extended arithmetic, then the calculator.
#include "process/processes.h"

#include "core/ashrae_formulas.h"
#include "core/constants.h"
#include "core/errors.h"
#include "core/extended.h"
#include "core/limits.h"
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

std::string Value(Fixed4 v, std::string_view unit) {
  std::string text = Number(v, DecimalSeparator());
  text += ' ';
  text += unit;
  return text;
}

[[noreturn]] void Refuse(std::string_view process, const std::string& why) {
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
    Refuse(process, error.message());
  }
  return f;
}

struct PairNames {
  std::string_view first, firstUnit, second, secondUnit;
};
constexpr PairNames kNames[] = {
    {"d₂", kGramsPerKg, "I₂", kKjPerKg},  // type 1
    {"t₂", kDegrees, "I₂", kKjPerKg},     // type 2
    {},
    {"t₂", kDegrees, "d₂", kGramsPerKg},  // type 4
};

// The calculator's state for the pair, or a refusal naming the pair and the calculator's fault
// (a band table's end, a division by zero …).
End Complete(const Calculator& calc, std::string_view process, int type, Fixed4 first,
             Fixed4 second) {
  CalcFault fault;
  const std::optional<Reading> r = calc.FromPair(type, first, second, &fault);
  if (!r) {
    const PairNames& n = kNames[type - 1];
    Refuse(process, "конечная точка (" + Quantity(n.first, first, n.firstUnit) + "; " +
                        Quantity(n.second, second, n.secondUnit) +
                        "): " + std::string(fault.message));
  }
  return End{Given{type, first, second}, *r, std::nullopt};
}

// An end given by its t2 or d2 must not lie beyond the saturation curve.
void RefuseBeyondSaturation(std::string_view process, const End& end, const std::string& target) {
  if (end.reading.F.raw > kSaturatedRaw)
    Refuse(process,
           target + " за линией насыщения (" + Quantity("F", end.reading.F, kPercent) + ")");
}

// F2 above the start's F and at most 100 %.
void CheckTargetHumidity(std::string_view process, Fixed4 F2, Fixed4 startF) {
  if (F2.raw > kSaturatedRaw) Refuse(process, Quantity("F₂", F2, kPercent) + " выше 100 %");
  if (F2.raw < startF.raw)
    Refuse(process,
           Quantity("F₂", F2, kPercent) + " ниже начальной влажности " + Value(startF, kPercent));
}

// The model's enthalpy relation I = a·t + d·(L + c·t), d in g/kg: the diagram's 1.005, 2.5 and
// 0.0018 in the tables; the Handbook's h = 1.006·t + W·(2501 + 1.86·t) with d = 1000·W in the
// physical model (ASHRAE Handbook—Fundamentals 2017 SI, ch. 1, eq. 30).
struct EnthalpyRelation {
  long double dryAirHeat;  // a, kJ/(kg·°C)
  long double latentRaw;   // L × 10000, L in kJ/g
  long double vapourHeat;  // c, kJ/(g·°C)
};
EnthalpyRelation RelationOf(Model m) {
  if (m == Model::Ashrae)
    return {ashrae::kDryAirHeat, ashrae::kVapourEnthalpy0 * 10, ashrae::kVapourHeat / 1000};
  return {kDryAirHeat, 25000, kVapourHeat};
}

[[noreturn]] void RefuseUnreachable(std::string_view process, Fixed4 F2) {
  Refuse(process, Quantity("F₂", F2, kPercent) + " не достигается в пределах I-d диаграммы");
}

}  // namespace

End Heat(const Calculator& calc, const Reading& start, const Heating& p) {
  const bool cooling = p.t2.raw < start.t.raw;
  const KindDef& kind = Definition(Kind::Heating);
  const std::string_view name = cooling ? kind.belowStartName : kind.name;
  if (cooling && start.hasDewPoint && p.t2.raw < start.dewPoint.raw)
    Refuse(name, Quantity("t₂", p.t2, kDegrees) +
                     " ниже точки росы: охлаждение с осушением (точка росы " +
                     Value(start.dewPoint, kDegrees) + ")");
  return Complete(calc, name, kTempMoisture, p.t2, start.d);
}

End HumidifyAdiabatic(const Calculator& calc, const Reading& start, const Adiabatic& p,
                      Fixed4 tLow) {
  const std::string_view name = Definition(Kind::Adiabatic).name;
  if (p.until == Adiabatic::Until::Temperature) {
    const std::string target = Quantity("t₂", p.value, kDegrees);
    if (p.value.raw > start.t.raw)
      Refuse(name, target + " выше начальной температуры " + Value(start.t, kDegrees));
    End end = Complete(calc, name, kTempEnthalpy, p.value, start.I);
    RefuseBeyondSaturation(name, end, target);
    return end;
  }
  CheckTargetHumidity(name, p.value, start.F);
  if (start.t.raw < tLow.raw) RefuseUnreachable(name, p.value);
  // Along I = I1 the moisture content, and with it F, grows as t falls: the first t that falls
  // short of F2 lies just above the answer. The physical model refuses a (t, I) beyond saturation,
  // which lies below the answer; a refusal of the tables counts as falling short, as it did.
  const bool refusedBelow = calc.model() == Model::Ashrae;
  const auto shortOfTarget = [&](std::int64_t t) {
    const auto r = calc.FromTempEnthalpy(Fixed4{t}, start.I);
    return r ? r->F.raw < p.value.raw : !refusedBelow;
  };
  std::int64_t t = idcalc::FirstTrue(tLow.raw, start.t.raw, shortOfTarget) - 1;
  // The physical model's F never passes 100 %: to saturation is to the curve's first t it takes
  // whose rounded (d, I) does not read as fog either.
  if (refusedBelow && p.value.raw == kSaturatedRaw)
    for (++t; t < start.t.raw; ++t) {
      const auto r = calc.FromTempEnthalpy(Fixed4{t}, start.I);
      if (r && !idcalc::BeyondSaturation(calc, r->F, r->d, r->I)) break;
    }
  if (t < tLow.raw) RefuseUnreachable(name, p.value);
  return Complete(calc, name, kTempEnthalpy, Fixed4{t}, start.I);
}

End HumidifySteam(const Calculator& calc, const Reading& start, const Steam& p) {
  const std::string_view name = Definition(Kind::Steam).name;
  if (p.until == Steam::Until::Moisture) {
    const std::string target = Quantity("d₂", p.value, kGramsPerKg);
    if (p.value.raw < start.d.raw)
      Refuse(name, target + " ниже начального влагосодержания " + Value(start.d, kGramsPerKg));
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
  if (calc.model() == Model::Ashrae && p.value.raw == kSaturatedRaw && d > start.d.raw &&
      !calc.FromTempMoisture(start.t, Fixed4{d}))
    --d;
  if (d > kMoistureSearchTop || !calc.FromTempMoisture(start.t, Fixed4{d}))
    RefuseUnreachable(name, p.value);
  return Complete(calc, name, kTempMoisture, start.t, Fixed4{d});
}

End CoolAndDry(const Calculator& calc, const Reading& start, const Coil& p, Fixed4 tLow) {
  const std::string_view name = Definition(Kind::Coil).name;
  if (p.bypass.raw < 0 || p.bypass.raw >= kOne)
    Refuse(name, Quantity("BF", p.bypass, "") + " вне диапазона 0 ≤ BF < 1");
  const std::string adpText = Quantity("t ADP", p.tAdp, kDegrees);
  if (p.tAdp.raw >= start.t.raw)
    Refuse(name, adpText + " не ниже начальной температуры " + Value(start.t, kDegrees));
  // Below the diagram's lowest temperature the model's saturation pressure rises again: no
  // saturation curve to put the ADP point on.
  if (p.tAdp.raw < tLow.raw)
    Refuse(name, adpText + " ниже нижней границы I-d диаграммы (" + Value(tLow, kDegrees) + ")");
  const auto adp = idcalc::AtHumidity(calc, p.tAdp, Fixed4{kSaturatedRaw});
  if (!adp) Refuse(name, adpText + " вне диапазона I-d диаграммы");
  if (adp->d.raw >= start.d.raw)
    Refuse(name, Quantity("d ADP", adp->d, kGramsPerKg) + " не ниже начального влагосодержания " +
                     Value(start.d, kGramsPerKg) + ": осушения нет, это сухое охлаждение");
  // [x2] := R([x_adp] + [BF] × ([x1] − [x_adp]) ÷ 10000)
  const Fixed4 d2 = Stored(name, Ext(adp->d) + Ext(p.bypass) * (Ext(start.d) - adp->d) / kOne);
  const Fixed4 I2 = Stored(name, Ext(adp->I) + Ext(p.bypass) * (Ext(start.I) - adp->I) / kOne);
  End end = Complete(calc, name, kMoistureEnthalpy, d2, I2);
  end.adp = *adp;
  return end;
}

End Mix(const Calculator& calc, const Reading& first, const Reading& second, const Mixing& p) {
  const std::string_view name = Definition(Kind::Mixing).name;
  for (const auto& [label, flow] : {std::pair{"G₁", p.flowFrom}, std::pair{"G₂", p.flowWith}})
    if (flow.raw < 0 || flow.raw > kMaxFlowRaw)
      Refuse(name, "расход " + Quantity(label, flow, kKgPerHour) + " вне диапазона 0 … " +
                       Value(Fixed4{kMaxFlowRaw}, kKgPerHour));
  if (p.flowFrom.raw + p.flowWith.raw == 0) Refuse(name, "сумма расходов G₁ + G₂ равна нулю");
  // [x_M] := R(([G1] × [x1] + [G2] × [x2]) ÷ ([G1] + [G2])): raws in, a raw out.
  const Ext total = Ext(p.flowFrom) + p.flowWith;
  const Fixed4 d = Stored(name, (Ext(p.flowFrom) * first.d + Ext(p.flowWith) * second.d) / total);
  const Fixed4 I = Stored(name, (Ext(p.flowFrom) * first.I + Ext(p.flowWith) * second.I) / total);
  return Complete(calc, name, kMoistureEnthalpy, d, I);
}

End FollowRay(const Calculator& calc, const Reading& start, const Ray& p) {
  const std::string_view name = Definition(Kind::Ray).name;
  const std::string ray = Quantity("ε", p.epsilon, kKjPerKg);
  const std::string isotherm = Quantity("t₂", p.t2, kDegrees);
  // The model's relation of input type 2 with the ray's terms added: with ε = 0 it is that one.
  const EnthalpyRelation rel = RelationOf(calc.model());
  const Ext across = Ext(rel.vapourHeat) * p.t2 + rel.latentRaw - Ext(p.epsilon) / 1000;
  if (across.value() == 0) Refuse(name, ray + " параллелен изотерме " + isotherm);
  const Ext d = (Ext(start.I) - Ext(p.epsilon) * start.d / 10000000 - Ext(rel.dryAirHeat) * p.t2) /
                across * 10000;
  if (!(d < Ext(kMoistureSearchTop)) || d < Ext(-kMoistureSearchTop))
    Refuse(name, ray + " почти параллелен изотерме " + isotherm +
                     ": они встречаются за пределами I-d диаграммы");
  const Fixed4 d2 = Stored(name, d);
  if (d2.raw < 0)
    Refuse(name, "луч встречает изотерму " + isotherm + " при " + Quantity("d₂", d2, kGramsPerKg) +
                     " < 0");
  End end = Complete(calc, name, kTempMoisture, p.t2, d2);
  RefuseBeyondSaturation(name, end, isotherm);
  return end;
}

}  // namespace idcalc::process
