// The band routines inline, always, so the mode routines run them without calls (left to the
// link-time inliner, whether they are depends on everything else the tool links in);
// band_routines.cpp gives them their public names.
#pragma once

#include <cstddef>
#include <string_view>

#include "core/air_state.h"
#include "core/bands.h"
#include "core/constants.h"
#include "core/extended.h"

namespace idcalc::steps {

// The first row whose upper bound exceeds the key; the tables have no row past their last bound,
// so a key at or past it is out of the diagram.
template <typename Row, std::size_t N, typename AtOrAbove>
[[gnu::always_inline]] inline const Row* FindRow(const Row (&rows)[N], AtOrAbove atOrAbove,
                                                 std::string_view pastEnd) {
  for (const Row& row : rows)
    if (!atOrAbove(row)) return &row;
  threadFault = {FaultKind::OutOfDiagram, pastEnd};
  return nullptr;
}

// The refusal of a quantity that no air has: the message into threadFault, and false. Inline, so
// that a routine that only tests for it makes no call.
[[gnu::always_inline]] inline bool Refusal(std::string_view message) {
  threadFault = {FaultKind::OutOfDiagram, message};
  return false;
}

// Enthalpy and wet-bulb bounds are compared as raw values: bound × 10000 formed in extended.
[[gnu::always_inline]] inline const EnthalpyBand* FindBandByRaw(const EnthalpyBand (&rows)[3],
                                                                Fixed4 key,
                                                                std::string_view pastEnd) {
  return FindRow(
      rows, [key](const EnthalpyBand& row) { return Ext(key) >= Ext(row.upper) * 10000; }, pastEnd);
}

[[gnu::always_inline]] inline bool ComputePressureFactor(AirState& s) {
  // 1200 and more is taken as pascals, anything less as millimetres of mercury.
  // k = (P - 75) / 101250: exactly 1 at 101325 Pa.
  if (s.barInput.raw >= kPascalsFromRaw) {
    s.pressure = s.barInput;
    return TryStore(s.pressureFactor,
                    (Ext(s.pressure) - kFactorOffsetRaw) / kFactorSpanRaw * 10000);
  }
  // Only an entry below 1200 can be no pressure (0 or below), or one so low, below 69.9375 Pa,
  // that the factor turns negative and every reduced quantity changes its sign.
  if (s.barInput.raw <= 0) return Refusal(kModelPressureMessage);
  return TryStore(s.pressure, Ext(kPaPerMmHg) * s.barInput) &&
         TryStore(s.pressureFactor,
                  (Ext(s.pressure) - kFactorOffsetRaw) / kFactorSpanRaw * 10000) &&
         (s.pressureFactor.raw >= 0 || Refusal(kPressureOutOfDiagramMessage));
}

[[gnu::always_inline]] inline bool ComputeSatPressure(AirState& s) {
  // With a factor of 0 the division yields the NaN of its fault: row 1 is taken and the store
  // below fails with that fault, before any row is read past.
  const Ext x = Ext(s.airTemp) / s.pressureFactor;
  if (x < Ext(kLowestReducedTemp)) {
    threadFault = {FaultKind::OutOfDiagram, kTempOutOfDiagramMessage};
    return false;
  }
  const SatPressureBand* row = FindRow(
      SatPressureBands, [x](const SatPressureBand& r) { return x >= r.upper; },
      kTempOutOfDiagramMessage);
  if (row == nullptr) return false;
  const Ext u = Ext(row->c) * s.airTemp / s.pressureFactor + row->b;
  return TryStore(s.satPressure, (u * u + row->a) * 10000);
}

[[gnu::always_inline]] inline bool ComputeDewPointOnBand(AirState& s, const EnthalpyBand& row) {
  return TryStore(
      s.dewPointRed,
      (Ext(row.e4) * s.moistureRed + Ext(row.e3) * 10000 - Ext(row.e1) * 10000) / row.e2);
}

[[gnu::always_inline]] inline bool ComputeWetBulbDewPoint(AirState& s) {
  const EnthalpyBand* row =
      FindBandByRaw(EnthalpyBands, s.enthalpyRed, kEnthalpyOutOfDiagramMessage);
  return row != nullptr &&
         TryStore(s.wetBulbRed, (Ext(s.enthalpyRed) - Ext(row->e1) * 10000) / row->e2) &&
         steps::ComputeDewPointOnBand(s, *row);
}

[[gnu::always_inline]] inline const EnthalpyBand* WetBulbBandLookup(AirState& s) {
  const EnthalpyBand* row = FindBandByRaw(WetBulbBands, s.wetBulbRed, kWetBulbOutOfDiagramMessage);
  // Enthalpy of saturated air at the wet-bulb temperature.
  if (row == nullptr ||
      !TryStore(s.enthalpyRed, Ext(s.wetBulbRed) * row->e2 + Ext(row->e1) * 10000))
    return nullptr;
  return row;
}

}  // namespace idcalc::steps
