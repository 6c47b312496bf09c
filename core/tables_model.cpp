// The table model's operations: its calculation by the mode routines, its limits and the solving
// of its curves.
#include "core/tables_model.h"

#include <cmath>

#include "core/calculator.h"
#include "core/constants.h"
#include "core/limits.h"
#include "core/model.h"
#include "core/request.h"

namespace idcalc::tables {

bool Calculate(AirState& s, int inputType, bool /*fog: the tables have none*/, ModelState& out,
               CalcFault& fault) {
  const bool ok = TryRunMode(s, inputType, fault);
  FillState(s, inputType, out);
  return ok;
}

Limits DiagramLimits(const Calculator& calc) {
  return ComputeLimits(calc.pressureFactor());
}

namespace {

long double Value(Fixed4 x) {
  return static_cast<long double>(x.raw) / 10000;
}

std::int64_t RawOf(long double v) {
  return std::llround(v * 10000);
}

// The state `here` at (t, d), or, when the calculator would not show d as typed (only above a
// pressure factor of 1), the state at the nearest lower d that it shows so.
std::optional<Reading> ShownAsTyped(const Calculator& calc, Fixed4 t, Fixed4 d,
                                    const std::optional<Reading>& here) {
  if (RoundTrips(d, calc.pressureFactor())) return here;
  return calc.FromTempMoisture(t, NearestRoundTrip(d, calc.pressureFactor(), -1));
}

}  // namespace

std::optional<Reading> AtHumidity(const Calculator& calc, Fixed4 t, Fixed4 F,
                                  std::optional<Fixed4> satPressure) {
  if (!satPressure) {
    const auto dry = calc.FromTempMoisture(t, Fixed4{});
    if (!dry) return std::nullopt;
    satPressure = dry->satPressure;
  }
  // F referred to 101325 Pa, then d = 623 / (100 · 101325 / (F·ps) - 1) reduced, times k.
  const long double fRed = Value(F) * 101325 / Value(calc.pressure());
  const long double fps = fRed * Value(*satPressure);
  const long double dRed = 623 * fps / (10132500 - fps);
  Fixed4 d{dRed > 0 ? RawOf(dRed * Value(calc.pressureFactor())) : 0};

  // F grows with d (never falls): step down to the last d at or below F, or up while the next
  // one still is; then take whichever of it and the next d comes nearer to F (the lower on a tie).
  auto here = calc.FromTempMoisture(t, d);
  if (!here) return std::nullopt;
  while (here->F.raw > F.raw) {
    if (d.raw == 0) return std::nullopt;
    --d.raw;
    here = calc.FromTempMoisture(t, d);
    if (!here) return std::nullopt;
  }
  for (;;) {
    auto next = calc.FromTempMoisture(t, Fixed4{d.raw + 1});
    // A refused neighbour means the curve has run past the band table here.
    if (!next) return std::nullopt;
    if (next->F.raw > F.raw) {
      if (next->F.raw - F.raw < F.raw - here->F.raw &&
          RoundTrips(Fixed4{d.raw + 1}, calc.pressureFactor()))
        return next;
      break;
    }
    ++d.raw;
    here = std::move(next);
  }
  return ShownAsTyped(calc, t, d, here);
}

std::optional<Reading> AtEnthalpyLimit(const Calculator& calc, Fixed4 t) {
  // Estimate from the enthalpy relation at the highest enthalpy the table takes, roughly 90·k,
  // then step by raw units.
  if (!calc.FromTempMoisture(t, Fixed4{})) return std::nullopt;
  const long double iTop = 90 * Value(calc.pressureFactor());
  Fixed4 d{RawOf(MoistureOf(kTablesEnthalpy, Value(t), iTop))};
  if (d.raw < 0) d.raw = 0;
  auto here = calc.FromTempMoisture(t, d);
  while (!here) {
    if (d.raw == 0) return std::nullopt;
    --d.raw;
    here = calc.FromTempMoisture(t, d);
  }
  while (const auto next = calc.FromTempMoisture(t, Fixed4{d.raw + 1})) {
    ++d.raw;
    here = next;
  }
  return ShownAsTyped(calc, t, d, here);
}

}  // namespace idcalc::tables
