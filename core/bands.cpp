// Pressure factor, saturation pressure and the banded wet-bulb and dew-point lines.
#include "core/bands.h"

#include <cstddef>
#include <string>
#include <string_view>

#include "core/air_state.h"
#include "core/constants.h"
#include "core/extended.h"

namespace idcalc {
namespace {

// The first row whose upper bound exceeds the key; the tables have no row past their last bound.
template <typename Row, std::size_t N, typename AtOrAbove>
const Row& FindRow(const Row (&rows)[N], AtOrAbove atOrAbove, std::string_view pastEnd) {
  for (const Row& row : rows)
    if (!atOrAbove(row)) return row;
  throw CalcError(FaultKind::OutOfDiagram, std::string(pastEnd));
}

// Enthalpy and wet-bulb bounds are compared as raw values: bound × 10000 formed in extended.
const EnthalpyBand& FindBandByRaw(const EnthalpyBand (&rows)[3], Fixed4 key,
                                  std::string_view pastEnd) {
  return FindRow(
      rows, [key](const EnthalpyBand& row) { return Ext(key) >= Ext(row.upper) * 10000; }, pastEnd);
}

}  // namespace

void ComputePressureFactor() {
  AirState& s = airState;
  // 1200 and more is taken as pascals, anything less as millimetres of mercury.
  if (s.barInput.raw >= 12000000)
    s.pressure = s.barInput;
  else
    Store(s.pressure, Ext(kPaPerMmHg) * s.barInput);
  // k = (P - 75) / 101250: exactly 1 at 101325 Pa.
  Store(s.pressureFactor, (Ext(s.pressure) - 750000) / 1012500000 * 10000);
}

void ComputeSatPressure() {
  AirState& s = airState;
  const Ext x = Ext(s.airTemp) / s.pressureFactor;
  const SatPressureBand& row = FindRow(
      SatPressureBands, [x](const SatPressureBand& r) { return x >= r.upper; },
      kTempOutOfDiagramMessage);
  const Ext u = Ext(row.c) * s.airTemp / s.pressureFactor + row.b;
  Store(s.satPressure, (u * u + row.a) * 10000);
}

void ComputeDewPointOnBand(const EnthalpyBand& row) {
  AirState& s = airState;
  Store(s.dewPointRed,
        (Ext(row.e4) * s.moistureRed + Ext(row.e3) * 10000 - Ext(row.e1) * 10000) / row.e2);
}

void ComputeWetBulbDewPoint() {
  AirState& s = airState;
  const EnthalpyBand& row =
      FindBandByRaw(EnthalpyBands, s.enthalpyRed, kEnthalpyOutOfDiagramMessage);
  Store(s.wetBulbRed, (Ext(s.enthalpyRed) - Ext(row.e1) * 10000) / row.e2);
  ComputeDewPointOnBand(row);
}

const EnthalpyBand& WetBulbBandLookup() {
  AirState& s = airState;
  const EnthalpyBand& row = FindBandByRaw(WetBulbBands, s.wetBulbRed, kWetBulbOutOfDiagramMessage);
  // Enthalpy of saturated air at the wet-bulb temperature.
  Store(s.enthalpyRed, Ext(s.wetBulbRed) * row.e2 + Ext(row.e1) * 10000);
  return row;
}

}  // namespace idcalc
