// The constants of the table model's relations, as the extended values nearest to their decimals,
// and the shape of a model's enthalpy relation.
#pragma once

#include <cstdint>

namespace idcalc {

// Pa per millimetre of mercury: the conversion of a barometric entry below 1200 (standard gravity
// and mercury at 0 °C, 101325 / 760 = 133.322 Pa to three decimals).
inline constexpr long double kPaPerMmHg = 133.322L;

// The I-d diagram's enthalpy relation I = 1.005·t + (2.5 + 0.0018·t)·d (d in g/kg): the specific
// heat of dry air, kJ/(kg·°C), the heat of vaporisation of water at 0 °C, kJ/g (2500 kJ/kg), and
// the specific heat of water vapour, kJ/(g·°C) (1.8 kJ/(kg·°C)), as printed I-d diagrams take them.
inline constexpr long double kDryAirHeatTables = 1.005L;
inline constexpr long double kLatentHeatTables = 2.5L;
inline constexpr long double kVapourHeatTables = 0.0018L;

// The table model's formulas on raws (Fixed4 × 10000), their scaled constants exact integers:
inline constexpr long double kDryAirHeatRaw = 10050;  // 1.005 kJ/(kg·°C) × 10000
inline constexpr long double kLatentHeatRaw = 25000;  // 2.5 kJ/g × 10000
// 623 g/kg: d = 623·pw / (P - pw), the ratio of the molar masses of water and dry air (18 / 28.9)
// × 1000, as the I-d diagram takes it; and × 10000 for the raws.
inline constexpr long double kVapourRatio = 623;
inline constexpr long double kVapourRatioRaw = 6230000;
inline constexpr long double kStandardPressure = 101325;       // Pa, to which F is referred
inline constexpr long double kStandardPressure100 = 10132500;  // 100 × 101325: F in %
inline constexpr long double kRawSquared = 100000000;          // 10000², a product of two raws
// The pressure factor k = (P − 75) / 101250 (1 at 101325 Pa) on raws, and the entry of 1200 from
// which on the barometric value is pascals (below it millimetres of mercury).
inline constexpr long double kFactorOffsetRaw = 750000;    // 75 Pa × 10000
inline constexpr long double kFactorSpanRaw = 1012500000;  // 101250 Pa × 10000
inline constexpr std::int64_t kPascalsFromRaw = 12000000;  // 1200 × 10000

// A model's enthalpy relation I = a·t + d·(L + c·t), with t in °C, d in g/kg and I in kJ/kg.
struct EnthalpyRelation {
  long double dryAirHeat;  // a, kJ/(kg·°C)
  long double latentRaw;   // L × 10000, L in kJ/g: an exact integer for both models
  long double vapourHeat;  // c, kJ/(g·°C)
};

// The table model's: L × 10000 = 25000.
inline constexpr EnthalpyRelation kTablesEnthalpy = {kDryAirHeatTables, 25000, kVapourHeatTables};

// The d, g/kg, that the relation gives at t and I: an estimate to start a search from, before the
// model's own calculation rounds and refuses.
inline long double MoistureOf(const EnthalpyRelation& r, long double t, long double I) {
  return (I - r.dryAirHeat * t) / (r.latentRaw / 10000 + r.vapourHeat * t);
}

// The I, kJ/kg, that the relation gives at t and d.
inline long double EnthalpyOf(const EnthalpyRelation& r, long double t, long double d) {
  return r.dryAirHeat * t + (r.latentRaw / 10000 + r.vapourHeat * t) * d;
}

}  // namespace idcalc
