// Calculations on a state of their own: an input pair and a barometric value in, the state the
// calculator shows or its fault out, by either model of moist air.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/air_state.h"
#include "core/errors.h"
#include "core/fixed4.h"

namespace idcalc {

// The models of moist air: the I-d diagram's band tables (the calculator's own) and the
// ASHRAE Handbook's formulas.
enum class Model { Tables, Ashrae };

// F = 100 % as a raw value: saturation.
inline constexpr std::int64_t kSaturatedRaw = 1000000;

// The model's key in files and on the command line ("tables", "ashrae"), and back.
std::string_view ModelKey(Model m);
std::optional<Model> ModelFromKey(std::string_view key);
// Its name as the window's menu and every title and page give it.
std::string_view ModelName(Model m);

// Whether the model gives the wet-bulb temperature or dew point `v`. The band tables' lines do not
// hold below 0 °C (they put those points above the air temperature), so the table model gives
// none there: the calculation window says "… < 0 !!!", every other view "< 0". Batch lines and
// JSON keep the number, a field of the state.
constexpr bool GivesBelowZero(Model m) {
  return m != Model::Tables;
}
// Whether a state's dew point is over ice: the physical model's below 0 °C (the tables give no
// dew point there).
constexpr bool IsFrostPoint(Model m, bool hasDewPoint, Fixed4 dewPoint) {
  return m == Model::Ashrae && hasDewPoint && dewPoint.raw < 0;
}
constexpr bool Gives(Model m, Fixed4 v) {
  return v.raw >= 0 || GivesBelowZero(m);
}

// What a calculation gives: the six results the calculator shows, and the saturation pressure.
struct Reading {
  Fixed4 t, d, I, F, wetBulb, dewPoint;
  Fixed4 satPressure;
  // The physical model gives dry air no dew point (dewPoint is then 0), and a (d, I) beyond
  // saturation as fog: t on the fog isotherm, F 100 %, the liquid water counted in d.
  bool hasDewPoint = true;
  bool fog = false;
};

// Runs calculations at one barometric value, each from its pair exactly as typing the pair's
// texts would store it, each on a fresh state of its own: nothing is shared, the calculation
// window's airState is never touched, and calculators may run on several threads at once. The
// physical model reduces nothing to the standard pressure: its factor is 1, and a (d, I) beyond
// saturation is fog rather than a refusal, as the diagram and the chains show it.
class Calculator {
 public:
  explicit Calculator(Fixed4 barInput, Model model = Model::Tables);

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
};

// The whole table-model state of a pair at a barometric value, as a fresh airState would hold it
// after the calculation: `s` is reset first. Returns false with the fault when it is refused; `s`
// then holds what the calculation stored before the fault.
bool TryCalculateTables(AirState& s, int inputType, Fixed4 first, Fixed4 second, Fixed4 barInput,
                        CalcFault& fault);

}  // namespace idcalc
