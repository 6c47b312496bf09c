// The air-handling processes. Each derives its end state's defining pair in extended
// arithmetic, stores it as Fixed4 by the core's rounding, and completes the state by the
// calculator (input types 1, 2 and 4), so the end state is what typing that pair shows.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "core/calculator.h"
#include "process/chain.h"

namespace idcalc::process {

// A process that cannot run from its start; the message names the process and the quantity.
class Refused : public std::runtime_error {
 public:
  explicit Refused(const std::string& message) : std::runtime_error(message) {}
};

// The exhaust side of heat recovery: its outlet by the balance with the supply. Where the balance
// puts it beyond saturation, water condenses and the outlet is the saturated state of its enthalpy.
struct ExhaustOutlet {
  Given pair;  // (d, I) of the balance, input type 1; or (t, I) on the curve, type 2
  Reading reading;
  Fixed4 condensate;   // kg/h of water condensed from the exhaust, 0 when none
  bool frost = false;  // condensate below 0 °C: frost on the exchanger
};

// An end state: the pair that defines it and the calculator's state for that pair.
struct End {
  Given pair;  // input type 1, 2 or 4 and its two values
  Reading reading;
  std::optional<Reading> adp;            // the coil's apparatus dew point
  std::optional<ExhaustOutlet> exhaust;  // heat recovery's exhaust outlet
};

// What a process exchanges with a dry-air flow G (kg/h) across ΔI and Δd, as the chain's table
// gives it: the heat Q = G·ΔI/3.6 in W, and the water G·Δd/1000 in kg/h.
Fixed4 HeatOf(Fixed4 flow, Fixed4 dI);
Fixed4 WaterOf(Fixed4 flow, Fixed4 dd);

// Each raises Refused. The calculator `calc` is at the chain's pressure.

// d2 = d1, state from (t2, d2) as type 4; dry cooling below the start's dew point is refused
// (dry air, which the physical model gives no dew point, cools to any t2).
End Heat(const Calculator& calc, const Reading& start, const Heating& p);

// Along I = I1: to t2, state from (t2, I1) as type 2; or to F2, the highest t not above t1 whose
// F reaches F2, by bisection over the raw temperature from tLow (the diagram's lowest) up.
End HumidifyAdiabatic(const Calculator& calc, const Reading& start, const Adiabatic& p,
                      Fixed4 tLow);

// At t = t1: to d2, state from (t1, d2) as type 4; or to F2, the lowest d not below d1 whose F
// reaches F2, by bisection over the raw moisture content.
End HumidifySteam(const Calculator& calc, const Reading& start, const Steam& p);

// The ADP point is the saturated state at t_adp (as the diagram solves its saturation curve, so
// not below tLow); d2 = d_adp + BF·(d1 − d_adp), I2 likewise, state from (d2, I2) as type 1.
End CoolAndDry(const Calculator& calc, const Reading& start, const Coil& p, Fixed4 tLow);

// d_M = (G1·d1 + G2·d2) ÷ (G1 + G2), I_M likewise, state from (d_M, I_M) as type 1. A mixed state
// beyond saturation is kept (the chain flags it as fog).
End Mix(const Calculator& calc, const Reading& first, const Reading& second, const Mixing& p);

// From I = I1 + ε·(d − d1)/1000 and the model's enthalpy relation at t2, in the tables
// d2 = (I1 − ε·d1/1000 − 1.005·t2) ÷ (2.5 + 0.0018·t2 − ε/1000), in the physical model
// d2 = (I1 − ε·d1/1000 − 1.006·t2) ÷ (2.501 + 0.00186·t2 − ε/1000); state from (t2, d2) as type 4.
End FollowRay(const Calculator& calc, const Reading& start, const Ray& p);

// To the heat Q (kW) at d = const: of the end temperatures the calculator gives at d1, the one
// whose heat for the chain's flow (HeatOf, in W) comes nearest to 1000·Q (the higher on a tie),
// found by bisection; state from (t2, d2) as type 4, as heating to that t2. Dry cooling (Q < 0)
// below the start's dew point is refused, as is an end beyond the diagram.
End HeatByPower(const Calculator& calc, const Reading& start, const HeatingPower& p, Fixed4 flow,
                Fixed4 tLow);

// d2 = d1 + 1000·W/G, state from (t1, d2) as type 4; refused beyond saturation.
End SteamByFlow(const Calculator& calc, const Reading& start, const SteamFlow& p, Fixed4 flow);

// ΔI = −3.6·Q/G·1000; the sensible part SHR·ΔI lowers t at d1 by the model's enthalpy relation,
// t2 = t1 + SHR·ΔI ÷ (a + c·d1), the rest condenses water at t2, d2 = d1 + (1 − SHR)·ΔI ÷ (L +
// c·t2) (a, L, c as for the ray); state from (t2, d2) as type 4, refused beyond saturation.
End Cool(const Calculator& calc, const Reading& start, const Cooler& p, Fixed4 flow);

// Supply: t2 = t1 + ηt·(tE − t1), d2 = d1 + ηd·(dE − d1), state from (t2, d2) as type 4, refused
// beyond saturation. Exhaust, by the balance of the two flows G (the chain's) and GE:
// IE2 = IE − G·(I2 − I1)/GE, dE2 = dE − G·(d2 − d1)/GE, its outlet (ExhaustOutlet) from (dE2, IE2).
End Recover(const Calculator& calc, const Reading& supply, const Reading& exhaust,
            const Recovery& p, Fixed4 flow, Fixed4 tLow);

// Flow limits of the chain and of mixing, kg/h of dry air.
inline constexpr std::int64_t kMaxFlowRaw = INT64_C(100000000000);  // 10 000 000 kg/h
// The largest heat and steam a process is given: 1 000 000 kW, 1 000 000 kg/h.
inline constexpr std::int64_t kMaxPowerRaw = INT64_C(10000000000);
inline constexpr std::int64_t kMaxWaterRaw = INT64_C(10000000000);

}  // namespace idcalc::process
