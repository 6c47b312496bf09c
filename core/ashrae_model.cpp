// The physical model: moist air by the ASHRAE Handbook's formulas (core/ashrae.h) as a ModelDef.
#include "core/air_state.h"
#include "core/ashrae.h"
#include "core/ashrae_formulas.h"
#include "core/calculator.h"
#include "core/limits.h"
#include "core/model.h"

namespace idcalc {
namespace {

void Fill(const ashrae::State& p, ModelState& out) {
  out[StateField::BarInput] = p.barInput;
  out[StateField::Pressure] = p.pressure;
  out[StateField::PressureFactor] = Fixed4{10000};
  out[StateField::AirTemp] = p.airTemp;
  out[StateField::Moisture] = p.moisture;
  out[StateField::Enthalpy] = p.enthalpy;
  out[StateField::Humidity] = p.humidity;
  out[StateField::WetBulb] = p.wetBulb;
  out[StateField::DewPoint] = p.dewPoint;
  out[StateField::SatPressure] = p.satPressure;
  out[StateField::VapourPressure] = p.vapourPressure;
  out.hasDewPoint = p.hasDewPoint;
  out.fog = p.fog;
}

bool CalculateValues(AirState& s, int inputType, bool fog, ashrae::Values values, ModelState& out,
                     CalcFault& fault) {
  out.inputType = inputType;
  if (!IsInputType(inputType)) {
    fault = FaultOf(FaultKind::Invalid);
    return false;
  }
  ashrae::State p;
  const bool ok =
      ashrae::TryCalculate(inputType, s.*kFirstEntry[inputType - 1], s.*kSecondEntry[inputType - 1],
                           s.barInput, p, fault, fog, values);
  Fill(p, out);
  return ok;
}

bool Calculate(AirState& s, int inputType, bool fog, ModelState& out, CalcFault& fault) {
  return CalculateValues(s, inputType, fog, ashrae::Values::All, out, fault);
}

bool CalculatePlane(AirState& s, int inputType, bool fog, ModelState& out, CalcFault& fault) {
  return CalculateValues(s, inputType, fog, ashrae::Values::Plane, out, fault);
}

// A block at a time through the fast path's lanes (ashrae::TryCalculateMany).
void CalculateMany(const StoredPair* pairs, std::size_t count, ModelState* out, bool* ok,
                   CalcFault* faults) {
  constexpr std::size_t kBlock = 64;
  ashrae::Request requests[kBlock];
  ashrae::Outcome outcomes[kBlock];
  for (std::size_t start = 0; start < count; start += kBlock) {
    const std::size_t n = count - start < kBlock ? count - start : kBlock;
    for (std::size_t i = 0; i < n; ++i) {
      const StoredPair& q = pairs[start + i];
      requests[i] = {q.inputType, q.first, q.second, q.barInput};
    }
    ashrae::TryCalculateMany(requests, n, outcomes);
    for (std::size_t i = 0; i < n; ++i) {
      ModelState& o = out[start + i];
      o.inputType = requests[i].inputType;
      Fill(outcomes[i].state, o);
      ok[start + i] = outcomes[i].ok;
      if (!outcomes[i].ok) faults[start + i] = outcomes[i].fault;
    }
  }
}

// The span of printed I-d diagrams, -40 to +50 °C, d up to 40 g/kg, I up to 130 kJ/kg; no bands,
// their temperatures and enthalpies at tLow.
Limits AshraeLimits(const Calculator& calc) {
  Limits l;
  l.tLow.raw = -400000;
  l.tTop.raw = 500000;
  l.iMax.raw = 1300000;
  l.dTop.raw = 400000;
  for (int i = 0; i < 2; ++i) l.tBand[i] = l.tLow, l.iBand[i] = Fixed4{-1000000000};
  // A pressure at which no state of the span exists draws nothing.
  l.valid = calc.FromTempMoisture(l.tLow, Fixed4{}).has_value() &&
            calc.FromTempMoisture(l.tTop, Fixed4{}).has_value();
  return l;
}

// The model solves the pair itself exactly; the point is then what its (t, d) shows, as on every
// F curve. A saturated d rounded up lies a hair beyond the curve, where (t, d) is refused: the d
// below it then.
std::optional<Reading> AtHumidity(const Calculator& calc, Fixed4 t, Fixed4 F,
                                  std::optional<Fixed4> /*satPressure*/) {
  const auto exact = calc.FromPair(kTempHumidity, t, F);
  if (!exact) return std::nullopt;
  if (auto here = calc.FromTempMoisture(t, exact->d)) return here;
  if (exact->d.raw == 0) return std::nullopt;
  return calc.FromTempMoisture(t, Fixed4{exact->d.raw - 1});
}

// No enthalpy table to leave.
std::optional<Reading> AtEnthalpyLimit(const Calculator&, Fixed4) {
  return std::nullopt;
}

constexpr StateFields kFields = FieldBit(StateField::BarInput) | FieldBit(StateField::Pressure) |
                                FieldBit(StateField::AirTemp) | FieldBit(StateField::Moisture) |
                                FieldBit(StateField::Enthalpy) | FieldBit(StateField::Humidity) |
                                FieldBit(StateField::WetBulb) | FieldBit(StateField::DewPoint) |
                                FieldBit(StateField::SatPressure) |
                                FieldBit(StateField::VapourPressure);

}  // namespace

// Eq. 30, h = 1.006·t + W·(2501 + 1.86·t), with d = 1000·W: L × 10000 = 25010 and c = 1.86 / 1000
// kJ/(g·°C) (ASHRAE Handbook—Fundamentals 2017 SI, ch. 1).
extern const ModelDef kAshraeModel = {
    .key = "ashrae",
    .name = {"По формулам ASHRAE", "By the ASHRAE formulas"},
    .calculate = Calculate,
    .calculateMany = CalculateMany,
    .calculatePlane = CalculatePlane,
    .windowsState = false,
    .reducesByFactor = false,
    .givesBelowZero = true,
    .fogBeyondSaturation = true,
    .dewPointOnCurve = true,
    .enthalpy = {ashrae::kDryAirHeat, ashrae::kVapourEnthalpy0 * 10, ashrae::kVapourHeat / 1000},
    .fogWaterHeat = ashrae::kWaterHeat,
    .limits = AshraeLimits,
    .atHumidity = AtHumidity,
    .atEnthalpyLimit = AtEnthalpyLimit,
    .fields = kFields,
    .failureFields = 0,
};

}  // namespace idcalc
