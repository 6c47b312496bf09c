// Calculations on a state of their own: an input pair and a barometric value in, the state the
// calculator shows or its fault out, by any model of moist air.
#pragma once

#include <optional>

#include "core/errors.h"
#include "core/fixed4.h"
#include "core/model.h"

namespace idcalc {

// Runs calculations at one barometric value, each from its pair exactly as typing the pair's
// texts would store it, each on a fresh state of its own: nothing is shared, the calculation
// window's airState is never touched, and calculators may run on several threads at once. A model
// that reduces nothing to the standard pressure has the factor 1; a (d, I) beyond saturation is
// fog rather than a refusal where the model has fog, as the diagram and the chains show it.
//
// A calculator of the plane (Detail::Plane) gives only what the diagram's lines are made of: t, d,
// I, F, the pressures and fog, the wet bulb and dew point 0 with no dew point where the model has
// a cheaper way to that (ModelDef::calculatePlane); it refuses what the whole calculation refuses.
enum class Detail { All, Plane };
class Calculator {
 public:
  explicit Calculator(Fixed4 barInput, Model model = Model(), Detail detail = Detail::All);

  Model model() const { return model_; }
  Fixed4 barInput() const { return barInput_; }
  Fixed4 pressure() const { return pressure_; }
  Fixed4 pressureFactor() const { return pressureFactor_; }

  // Each returns nothing when the calculator refuses the pair (a point past a band table, a
  // fault of the arithmetic).
  std::optional<Reading> FromMoistureEnthalpy(Fixed4 d, Fixed4 I) const;  // input type 1
  std::optional<Reading> FromTempEnthalpy(Fixed4 t, Fixed4 I) const;      // input type 2
  std::optional<Reading> FromTempMoisture(Fixed4 t, Fixed4 d) const;      // input type 4
  // Any input type 1 to 5; a refusal's fault goes to `fault` when given.
  std::optional<Reading> FromPair(int inputType, Fixed4 first, Fixed4 second,
                                  CalcFault* fault = nullptr) const;

 private:
  Model model_;
  Fixed4 barInput_, pressure_, pressureFactor_;
  // The model's calculation this calculator runs: its own, or that of the plane.
  bool (*calculate_)(AirState& s, int inputType, bool fog, ModelState& out, CalcFault& fault);
};

}  // namespace idcalc
