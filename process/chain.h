// A chain of air-handling processes as plain data: states given by a pair, or made by a process
// from earlier states, at one barometric value and one air flow.
//
// The chain is a list. A given state is a pair typed into the calculator (any input type); every
// other state is the end of the one process that makes it from states earlier in the list, so the
// list order is the order of calculation and a process never starts from a later state. What
// the chain holds is only what the user chose; the figures come from Calculate (calculate.h).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/air_state.h"
#include "core/calculator.h"
#include "core/fixed4.h"

namespace idcalc::process {

// A state as typed into the calculator: the input type and its two values, stored as the
// calculation stores an entry.
struct Given {
  int inputType = kTempHumidity;
  Fixed4 first, second;
};

// 1. Heating to t2 above the start, or dry cooling to t2 below it, at d = const.
struct Heating {
  Fixed4 t2;
};

// 2. Adiabatic humidification along I = const, to a final temperature or relative humidity.
struct Adiabatic {
  enum class Until { Temperature, Humidity } until = Until::Humidity;
  Fixed4 value;  // t2, °C, or F2, %
};

// 3. Steam humidification at t = const, to a final moisture content or relative humidity.
struct Steam {
  enum class Until { Moisture, Humidity } until = Until::Humidity;
  Fixed4 value;  // d2, g/kg, or F2, %
};

// 4. Cooling with dehumidification through a coil: its apparatus dew point and bypass factor.
struct Coil {
  Fixed4 tAdp;    // °C
  Fixed4 bypass;  // BF, 0 ≤ BF < 1
};

// 5. Mixing the start state (dry-air flow flowFrom) with state `with` (flowWith), kg/h.
struct Mixing {
  std::size_t with = 0;
  Fixed4 flowFrom, flowWith;
};

// 6. From the start along the ray ε = ΔI/Δd (kJ/kg) to where it meets the isotherm t2.
struct Ray {
  Fixed4 epsilon;  // kJ/kg
  Fixed4 t2;       // °C
};

// 7. Heating (Q > 0) or dry cooling (Q < 0) at d = const by the heat Q given to the chain's flow.
struct HeatingPower {
  Fixed4 power;  // Q, kW
};

// 8. Steam humidification at t = const by the steam W given to the chain's flow.
struct SteamFlow {
  Fixed4 water;  // W, kg/h
};

// 9. A cooler taking the heat Q from the chain's flow at the sensible heat ratio SHR, the share of
// Q that lowers the temperature (1: dry cooling; the rest condenses water).
struct Cooler {
  Fixed4 power;  // Q, kW, taken from the air
  Fixed4 shr;    // 0 < SHR ≤ 1
};

// 10. Heat recovery: the supply (the start, at the chain's flow) takes heat, and with ηd > 0
// moisture, from the exhaust, state `exhaust` at its own dry-air flow. A plate recuperator is
// ηd = 0 (d constant on the supply side), an enthalpy wheel has both effectivenesses.
struct Recovery {
  std::size_t exhaust = 0;
  Fixed4 flowExhaust;  // kg/h of dry air
  Fixed4 etaT;         // temperature effectiveness on the supply side, 0 … 1
  Fixed4 etaD;         // moisture effectiveness, 0 … 1
};

using Parameters = std::variant<Heating, Adiabatic, Steam, Coil, Mixing, Ray, HeatingPower,
                                SteamFlow, Cooler, Recovery>;

// The variant's alternatives in order.
enum class Kind {
  Heating,
  Adiabatic,
  Steam,
  Coil,
  Mixing,
  Ray,
  HeatingPower,
  SteamFlow,
  Cooler,
  Recovery
};
inline Kind KindOf(const Parameters& p) {
  return static_cast<Kind>(p.index());
}

struct Process {
  std::size_t from = 0;  // the start state; mixing's second start is in Mixing::with
  Parameters parameters;
};

struct ChainState {
  std::string name;
  std::variant<Given, Process> source;

  const Process* process() const { return std::get_if<Process>(&source); }
  const Given* given() const { return std::get_if<Given>(&source); }
};

inline constexpr Fixed4 kStandardBarInput{1013250000};  // 101325 Pa

// The longest field of a title block, in bytes of UTF-8: the chain file's longest string, so
// that what is typed and saved reads back (checked where it is typed and by Calculate).
inline constexpr std::size_t kMaxTitleFieldBytes = 4096;

// The title block of the chain's printed and exported pages, as typed; every field may be empty.
struct TitleBlock {
  std::string project, object, author, date;
  bool operator==(const TitleBlock&) const = default;
};

// A zone of the user's own: the indoor air between two temperatures and two relative humidities,
// kept in the chain's file and drawn, like the standard zones (zones.h), when chosen.
struct UserZone {
  std::string name;
  Fixed4 tMin, tMax;  // °C
  Fixed4 FMin, FMax;  // %
  bool operator==(const UserZone&) const = default;
};

struct Chain {
  Model model;                          // every state completed by this model
  Fixed4 barInput = kStandardBarInput;  // as entered: Pa, or mmHg below 1200
  Fixed4 flow{100000000};               // G, kg/h of dry air: 10000
  std::vector<ChainState> states;
  std::optional<TitleBlock> titleBlock;  // none until typed; files without one open as before
  std::vector<UserZone> zones;           // the user's own zones, in the order made
};

}  // namespace idcalc::process
