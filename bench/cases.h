// The cases every benchmark and the instruction counter run: one ordinary case per input type.
#pragma once

#include <string_view>

#include "core/air_state.h"
#include "core/extended.h"
#include "core/number_text.h"

namespace idcalc::bench {

struct Case {
  int inputType;
  std::string_view first, second, pressure;
};

// Ordinary entries with decimals and a pressure away from 101325 Pa, so that every step of each
// mode does real work.
inline constexpr Case kCases[] = {
    {1, "10", "50", "99000"}, {2, "20.5", "40.25", "99000"},   {3, "25", "60", "99000"},
    {4, "35", "15", "745"},   {5, "25.1234", "18.5", "99000"},
};

// The two fields an input type enters, as the calculation request stores them.
struct Entries {
  Fixed4 AirState::*first;
  Fixed4 AirState::*second;
};
inline constexpr Entries kEntries[] = {
    {&AirState::moisture, &AirState::enthalpy}, {&AirState::airTemp, &AirState::enthalpy},
    {&AirState::airTemp, &AirState::humidity},  {&AirState::airTemp, &AirState::moisture},
    {&AirState::airTemp, &AirState::wetBulb},
};

// A fresh state holding the case's entries and pressure, ready for its mode routine.
inline void EnterCase(const Case& c) {
  airState = AirState{};
  airState.inputType = c.inputType;
  const Entries& e = kEntries[c.inputType - 1];
  Store(airState.*e.first, ScaleEntry(TextToValue(c.first)));
  Store(airState.*e.second, ScaleEntry(TextToValue(c.second)));
  Store(airState.barInput, ScaleEntry(TextToValue(c.pressure)));
}

}  // namespace idcalc::bench
