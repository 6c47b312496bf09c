// Pressure factor, saturation pressure and the banded wet-bulb and dew-point lines: the public
// routines over the inline ones of band_routines.h.
#include "core/band_routines.h"

#include "core/bands.h"

namespace idcalc {
namespace {

void RaiseIfFaulted(bool ok) {
  if (!ok) RaiseFault(threadFault);
}

}  // namespace

bool TryComputePressureFactor() {
  return steps::ComputePressureFactor(airState);
}
bool TryComputeSatPressure() {
  return steps::ComputeSatPressure(airState);
}
bool TryComputeDewPointOnBand(const EnthalpyBand& row) {
  return steps::ComputeDewPointOnBand(airState, row);
}
bool TryComputeWetBulbDewPoint() {
  return steps::ComputeWetBulbDewPoint(airState);
}
const EnthalpyBand* TryWetBulbBandLookup() {
  return steps::WetBulbBandLookup(airState);
}

void ComputePressureFactor() {
  RaiseIfFaulted(TryComputePressureFactor());
}

void ComputeSatPressure() {
  RaiseIfFaulted(TryComputeSatPressure());
}

void ComputeDewPointOnBand(const EnthalpyBand& row) {
  RaiseIfFaulted(TryComputeDewPointOnBand(row));
}

void ComputeWetBulbDewPoint() {
  RaiseIfFaulted(TryComputeWetBulbDewPoint());
}

const EnthalpyBand& WetBulbBandLookup() {
  const EnthalpyBand* row = TryWetBulbBandLookup();
  RaiseIfFaulted(row != nullptr);
  return *row;
}

}  // namespace idcalc
