// Calculating a chain: every state in order, with each process's figures for the chain's air flow.
#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/calculator.h"
#include "core/failure.h"
#include "process/chain.h"
#include "process/processes.h"

namespace idcalc::process {

// What a process did, from its start (the first start, for mixing) to its end.
struct ProcessFigures {
  std::string_view name;  // "Нагрев", "Сухое охлаждение", … (see texts.h)
  Given pair;             // the end state's defining pair: input type 1, 2 or 4
  Fixed4 dt, dd, dI;      // end minus start: °C, g/kg, kJ/kg
  // For the chain's flow G: the heat Q = G·ΔI/3.6, W, and the water G·Δd/1000, kg/h, added (+) or
  // condensed (−). Mixing exchanges neither and has none.
  std::optional<Fixed4> heat;
  std::optional<Fixed4> water;
  std::optional<Reading> adp;            // the coil's apparatus dew point: the coil line runs to it
  std::optional<ExhaustOutlet> exhaust;  // heat recovery's exhaust outlet
};

struct CalculatedState {
  Reading reading;  // the calculator's state: t, d, I, F, wet bulb, dew point
  // Beyond the saturation curve (fog), by the diagram's rule: its F, or the F that the diagram's
  // relations give at its (d, I), is above 100 %.
  bool beyondSaturation = false;
  std::optional<ProcessFigures> process;  // for a state made by a process
};

struct Calculated {
  Fixed4 barInput, pressure, pressureFactor, flow;
  std::vector<CalculatedState> states;  // one per state of the chain, in its order
};

// The longest state name, in characters, and the most states a chain holds.
inline constexpr std::size_t kMaxNameLength = 32;
inline constexpr std::size_t kMaxStates = 1000;

// Why `name` cannot name a state (empty, too long, not UTF-8, control characters, blanks at
// either end), or nothing.
std::optional<std::string> NameProblem(std::string_view name);
// Why a title block cannot be kept: a field longer than kMaxTitleFieldBytes.
std::optional<std::string> TitleBlockProblem(const TitleBlock& block);

// Checks the chain (its pressure and flow, the names, that every process starts from earlier
// states) and calculates every state in order at the chain's pressure. Raises a Failure at the
// first problem or refusal. Leaves airState as it was.
Calculated Calculate(const Chain& chain);

}  // namespace idcalc::process
