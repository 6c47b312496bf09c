// A model of moist air as one value: the table of its operations, chosen by key from the registry
// (core/model_registry.cpp). Every caller takes a Model and asks it; none asks which one it is.
//
// The core's layers, lowest first: Fixed4 and the extended arithmetic (fixed4.h, extended.h); the
// table model's state, bands and mode routines (air_state.h, bands.h, modes.h); the request's
// stores (request.h); the models (model.h, tables_model.cpp, ashrae_model.cpp over ashrae.h); the
// calculator on a state of its own, the diagram's limits and solving (calculator.h, limits.h,
// solve.h); the windows' request and its texts (calculation.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/constants.h"
#include "core/errors.h"
#include "core/fixed4.h"
#include "core/language.h"

namespace idcalc {

struct AirState;
struct Limits;
class Calculator;

// F = 100 % as a raw value: saturation.
inline constexpr std::int64_t kSaturatedRaw = 1000000;

// What a calculation gives: the six results the calculator shows, and the saturation pressure.
struct Reading {
  Fixed4 t, d, I, F, wetBulb, dewPoint;
  Fixed4 satPressure;
  // Dry air has no dew point (dewPoint is then 0). The physical model gives a (d, I) beyond
  // saturation as fog: t on the fog isotherm, F 100 %, the liquid water counted in d.
  bool hasDewPoint = true;
  bool fog = false;
};

// Every quantity a calculation of some model leaves; a model gives those of its `fields`. The
// first sixteen in the order of the table model's AirState, which is copied into them at once.
enum class StateField : unsigned {
  BarInput,        // barometric value as entered: Pa, or mmHg below 1200
  Pressure,        // Pa
  PressureFactor,  // k, by which the table model refers its quantities to 101325 Pa
  AirTemp,
  Moisture,
  Enthalpy,
  Humidity,
  WetBulb,
  DewPoint,
  SatPressure,
  AirTempRed,  // the table model's reduced quantities
  MoistureRed,
  EnthalpyRed,
  HumidityRed,
  WetBulbRed,
  DewPointRed,
  VapourPressure,  // partial pressure of the water vapour, Pa
};
inline constexpr unsigned kStateFieldCount = 17;
// A set of fields, one bit each.
using StateFields = std::uint32_t;
constexpr StateFields FieldBit(StateField f) {
  return StateFields{1} << static_cast<unsigned>(f);
}
inline constexpr StateFields kAllStateFields = (StateFields{1} << kStateFieldCount) - 1;

// A calculated state of any model, as the batch and the JSON output give it.
struct ModelState {
  int inputType = 0;
  Fixed4 field[kStateFieldCount]{};
  bool hasDewPoint = true;
  bool fog = false;

  Fixed4& operator[](StateField f) { return field[static_cast<unsigned>(f)]; }
  Fixed4 operator[](StateField f) const { return field[static_cast<unsigned>(f)]; }
};

// The six results and the saturation pressure of a state.
inline Reading ReadingOf(const ModelState& s) {
  return {s[StateField::AirTemp],     s[StateField::Moisture], s[StateField::Enthalpy],
          s[StateField::Humidity],    s[StateField::WetBulb],  s[StateField::DewPoint],
          s[StateField::SatPressure], s.hasDewPoint,           s.fog};
}

// The entries of one request as it stored them: the input type's two fields (air_state.h
// kFirstEntry and kSecondEntry) and barInput.
struct StoredPair {
  int inputType = 0;
  Fixed4 first, second, barInput;
};

// A model's operations and properties.
struct ModelDef {
  std::string_view key;  // in files, on the command line and in the settings: "tables"
  Phrase name;           // as the menu, every title and page give it

  // Calculates the pair of `inputType` that the request stored in `s` (barInput and the input
  // type's two fields, air_state.h kFirstEntry and kSecondEntry) into `out`. Returns false with
  // the refusal or the fault in `fault`; `out` then holds what the calculation left (of which the
  // JSON of a failure gives `failureFields`). fog: a (d, I) beyond saturation as fog rather than a
  // refusal, where the model has fog (the diagram's and the chains' view of it). Touches no
  // process-wide state; `s` may serve the model as its working state.
  bool (*calculate)(AirState& s, int inputType, bool fog, ModelState& out, CalcFault& fault);
  // Calculates `count` stored pairs at once, each into out[i] as `calculate` does without fog,
  // ok[i] false with the refusal in faults[i]; nullptr for a model whose calculation needs more
  // of the request's state than its stored pairs (the table model's modes read the converted
  // values too), which is then calculated one by one. The physical model's runs on lanes.
  void (*calculateMany)(const StoredPair* pairs, std::size_t count, ModelState* out, bool* ok,
                        CalcFault* faults);
  // The same as `calculate` for the state's plane alone (t, d, I, F, the pressures, fog: what the
  // diagram's lines are made of), where the model has a cheaper way to it: the wet bulb and dew
  // point are then 0 with no dew point (t in fog); it refuses what `calculate` refuses. nullptr:
  // `calculate` serves.
  bool (*calculatePlane)(AirState& s, int inputType, bool fog, ModelState& out, CalcFault& fault);

  // Whether the request of the windows and tools calculates on the process-wide airState: the
  // table model, whose state the windows' design keeps there. Every other model calculates on a
  // state of its own and leaves airState alone.
  bool windowsState;
  // Whether it refers its quantities to 101325 Pa by the pressure factor k: its calculator's
  // factor is then k, else 1.
  bool reducesByFactor;
  // Whether it gives wet-bulb temperatures and dew points below 0 °C; the table model's lines do
  // not hold there.
  bool givesBelowZero;
  // Whether its F never passes 100 %: beyond the saturation curve a (d, I) is fog and a (t, d) or
  // (t, I) is refused. Otherwise a state beyond the curve has its F above 100 %.
  bool fogBeyondSaturation;
  // Whether its dew point lies on its own saturation curve (the table model's enthalpy lines and
  // its saturation pressure disagree).
  bool dewPointOnCurve;
  EnthalpyRelation enthalpy;
  // The specific heat of the liquid water in its fog, kJ/(kg·°C), by which its isotherms rise
  // beyond the saturation curve; 0 for a model without fog.
  long double fogWaterHeat;

  // Where its diagram ends at the calculator's pressure.
  Limits (*limits)(const Calculator& calc);
  // The solver hooks of the diagram's curves (core/solve.h): the state on the isotherm t nearest
  // to F; the state with the largest d the model takes on the isotherm, or nothing.
  std::optional<Reading> (*atHumidity)(const Calculator& calc, Fixed4 t, Fixed4 F,
                                       std::optional<Fixed4> satPressure);
  std::optional<Reading> (*atEnthalpyLimit)(const Calculator& calc, Fixed4 t);

  // What the JSON of a calculated state gives, and of a failed one.
  StateFields fields;
  StateFields failureFields;
};

// A model: a handle on its table, compared by identity. The default one is the registry's first,
// the table model, which the windows and tools start in.
class Model {
 public:
  Model();
  constexpr explicit Model(const ModelDef& def) : def_(&def) {}

  const ModelDef* operator->() const { return def_; }
  const ModelDef& operator*() const { return *def_; }
  std::string_view key() const { return def_->key; }
  // Its name in the current language.
  std::string_view name() const { return Say(def_->name); }
  bool isDefault() const { return *this == Model(); }

  friend constexpr bool operator==(Model, Model) = default;

  // The two models of the registry by name, for the places that mean one of them.
  static const Model Tables;  // the I-d diagram's band tables, the calculator's own
  static const Model Ashrae;  // the ASHRAE Handbook's formulas

 private:
  const ModelDef* def_;
};

// Every model, in the registry's order: the C library numbers them 0, 1, … in it.
std::span<const Model> Models();
// The model of that key, or nothing.
std::optional<Model> ModelByKey(std::string_view key);
// The model of that number, or nothing; the number of a model.
std::optional<Model> ModelByNumber(int number);
int ModelNumber(Model m);
// Every model's key, each between `open` and `close`, joined by ", " and `beforeLast` before the
// last: "«tables» или «ashrae»", for the messages that name what may be given.
std::string ModelKeyList(std::string_view open, std::string_view close,
                         std::string_view beforeLast);

// Whether the model's wet-bulb temperature or dew point `v` lies below 0 °C where the model gives
// none: the table model's lines do not hold there (they put those points above the air
// temperature), and its views say so ("… < 0 !!!" in the calculation window, "< 0" elsewhere).
inline bool SaysBelowZero(Model m, Fixed4 v) {
  return v.raw < 0 && !m->givesBelowZero;
}

// Whether the model means the wet-bulb temperature or dew point `v` of air at `airTemp`: not one
// it says is below 0 °C (SaysBelowZero), and never one above the air temperature, which no air's
// wet bulb or dew point is (the table model's lines give such values near and beyond saturation
// and below 0 °C). The one rule of every output that gives the number or none: an empty field in
// the batch, null in JSON, NaN with its flag in the C library and the module.
inline bool Gives(Model m, Fixed4 v, Fixed4 airTemp) {
  return !SaysBelowZero(m, v) && v.raw <= airTemp.raw;
}
// Whether a state's dew point is over ice, a frost point: one below 0 °C of a model that gives
// them there.
inline bool IsFrostPoint(Model m, bool hasDewPoint, Fixed4 dewPoint) {
  return m->givesBelowZero && hasDewPoint && dewPoint.raw < 0;
}

}  // namespace idcalc
