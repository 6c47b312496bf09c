// Points of the model's lines: each model's own solver, and the saturation test of the diagram.
#include "core/solve.h"

namespace idcalc {

std::optional<Reading> AtHumidity(const Calculator& calc, Fixed4 t, Fixed4 F,
                                  std::optional<Fixed4> satPressure) {
  return calc.model()->atHumidity(calc, t, F, satPressure);
}

std::optional<Reading> AtEnthalpyLimit(const Calculator& calc, Fixed4 t) {
  return calc.model()->atEnthalpyLimit(calc, t);
}

bool BeyondSaturation(const Calculator& calc, Fixed4 F, Fixed4 d, Fixed4 I) {
  if (F.raw > kSaturatedRaw) return true;
  const auto here = calc.FromMoistureEnthalpy(d, I);
  return here && (here->F.raw > kSaturatedRaw || here->fog);
}

}  // namespace idcalc
