// Heat recovery: plate recuperators and enthalpy wheels against hand-derived balances of the two
// flows, the exhaust's condensate and frost, and the refusals.
#include <gtest/gtest.h>

#include <cmath>

#include "process/calculate.h"
#include "process/kinds.h"
#include "process/processes.h"
#include "tests/process/chain_builders.h"

namespace idcalc::process {
namespace {

struct Start {
  int type;
  const char *first, *second;
};

struct RecoveryRow {
  const char* name;
  Model model;
  Start supply, exhaust;
  const char *flowExhaust, *etaT, *etaD;  // the chain's supply flow is 10000 kg/h
  const char *t2, *d2, *I2;               // the supply outlet
  const char *heat, *water;               // what the supply took
  int outletType;                         // 1: by the balance; 2: saturated, water condensed
  const char *tE2, *dE2, *IE2;            // the exhaust outlet
  const char* condensate;
  bool frost;
};
void PrintTo(const RecoveryRow& r, std::ostream* os) {
  *os << r.name;
}

// Supply: t2 = t1 + ηt·(tE − t1), d2 = d1 + ηd·(dE − d1). Exhaust by the balance G·ΔI = GE·ΔIE:
// IE2 = IE − G·(I2 − I1)/GE, dE2 = dE − G·(d2 − d1)/GE; beyond saturation the exhaust is saturated
// at IE2 and condenses GE·(dE2 − dE2,sat)/1000 kg/h.
// clang-format off
const RecoveryRow kRecoveries[] = {
    // A −15 °С, d = 1.0368, I = −12.511; R 22 °С, d = 6.4795, I = 38.5653, dew point 8.2691.
    // t2 = −15 + 0.6·37 = 7.2 at d1; ΔI = 22.3524, Q = 10000·22.3524/3.6 = 62090 W.
    // IE2 = 38.5653 − 10000·22.3524/9000 = 13.7293 at dE = 6.4795: past saturation, so the outlet
    // is saturated at 13.7293 (2.3976 °С, d = 4.5201) and 9000·(6.4795 − 4.5201)/1000 = 17.6346
    // kg/h condense, above 0 °С.
    {"Plate_Winter", Model::Tables, {3, "-15", "85"}, {3, "22", "40"}, "9000", "0.6", "0",
     "7.2", "1.0368", "9.8414", "62090", "0",
     2, "2.3976", "4.5201", "13.7293", "17.6346", false},
    // A 0 °С, d = 3.0495, I = 7.6238; R 22 °С, d = 4.847, I = 34.4194, dew point 5.9545.
    // t2 = 0 + 0.5·22 = 11; ΔI = 11.1153; equal flows: IE2 = 34.4194 − 11.1153 = 23.3041 at
    // d = 4.847, 11.0351 °С, above the dew point: no water.
    {"Plate_EqualFlows_Dry", Model::Tables, {3, "0", "80"}, {3, "22", "30"}, "10000", "0.5", "0",
     "11", "3.0495", "18.7391", "30875.8333", "0",
     1, "11.0351", "4.847", "23.3041", "0", false},
    // Summer: A 32 °С, d = 11.8728, I = 62.5259; R 24 °С, I = 47.3593. t2 = 32 − 0.6·8 = 27.2;
    // ΔI = −4.9266, Q = −13685 W; the exhaust warms: IE2 = 47.3593 + 10000·4.9266/8000 =
    // 53.51755 (53.5176 as stored) at dE = 9.1378, 30.029 °С.
    {"Plate_Summer", Model::Tables, {3, "32", "40"}, {3, "24", "50"}, "8000", "0.6", "0",
     "27.2", "11.8728", "57.5993", "-13685", "0",
     1, "30.029", "9.1378", "53.5176", "0", false},
    // Wheel: A −10 °С, d = 1.2992, I = −6.8254; R 21 °С, d = 5.3524, I = 34.6883.
    // t2 = −10 + 0.75·31 = 13.25; d2 = 1.2992 + 0.6·4.0532 = 3.73112 (3.7311); ΔI = 29.5584.
    // IE2 = 34.6883 − 29.5584 = 5.1299, dE2 = 5.3524 − 2.4319 = 2.9205: −2.1493 °С at 92.4 %,
    // below 0 °С but not saturated: no frost.
    {"Wheel_EqualFlows", Model::Tables, {3, "-10", "80"}, {3, "21", "35"}, "10000", "0.75", "0.6",
     "13.25", "3.7311", "22.733", "82106.6667", "24.319",
     1, "-2.1493", "2.9205", "5.1299", "0", false},
    // Wheel, A and R as in Plate_Winter: t2 = −15 + 0.75·37 = 12.75; d2 = 1.0368 + 0.6·5.4427 =
    // 4.30242 (4.3024); ΔI = 36.1795. IE2 = 38.5653 − 10000·36.1795/9000 = −1.634144 (−1.6341),
    // dE2 = 6.4795 − 10000·3.2656/9000 = 2.851056 (2.8511): past saturation, the outlet saturated
    // at −6.8472 °С, d = 2.1093: 9000·(2.8511 − 2.1093)/1000 = 6.6762 kg/h condense below 0 °С.
    {"Wheel_Frost", Model::Tables, {3, "-15", "85"}, {3, "22", "40"}, "9000", "0.75", "0.6",
     "12.75", "4.3024", "23.6685", "100498.6111", "32.656",
     2, "-6.8472", "2.1093", "-1.6341", "6.6762", true},
    // The physical model: A −26 °С, d = 0.2988, I = −25.4231; R 22 °С, d = 6.562, I = 38.8122.
    // t2 = −26 + 0.6·48 = 2.8; ΔI = 28.9888; IE2 = 38.8122 − 10000·28.9888/9000 = 6.602422
    // (6.6024): saturated at −1.623 °С, d = 3.2967; 9000·(6.562 − 3.2967)/1000 = 29.3877 kg/h,
    // freezing.
    {"Plate_Frost_Ashrae", Model::Ashrae, {3, "-26", "85"}, {3, "22", "40"}, "9000", "0.6", "0",
     "2.8", "0.2988", "3.5657", "80524.4444", "0",
     2, "-1.623", "3.2967", "6.6024", "29.3877", true},
};
// clang-format on

class RecoveryOf : public ChainTest, public ::testing::WithParamInterface<RecoveryRow> {
 protected:
  Calculated Run(const RecoveryRow& r) {
    chain_ = MakeChain({GivenState("A", r.supply.type, r.supply.first, r.supply.second),
                        GivenState("R", r.exhaust.type, r.exhaust.first, r.exhaust.second),
                        MadeState("B", 0, Recovery{1, F4(r.flowExhaust), F4(r.etaT), F4(r.etaD)})});
    chain_.model = r.model;
    return Calculate(chain_);
  }
  Chain chain_;
};

TEST_P(RecoveryOf, BalancesTheSupplyAgainstTheExhaust) {
  const RecoveryRow& r = GetParam();
  const Calculated c = Run(r);
  const Reading &a = c.states[0].reading, &e = c.states[1].reading, &b = c.states[2].reading;
  const ProcessFigures& f = *c.states[2].process;
  EXPECT_EQ(f.pair.inputType, 4);
  EXPECT_EQ(Text(b.t), r.t2);
  EXPECT_EQ(Text(b.d), r.d2);
  EXPECT_EQ(Text(b.I), r.I2);
  EXPECT_EQ(Text(*f.heat), r.heat);
  EXPECT_EQ(Text(*f.water), r.water);
  ASSERT_TRUE(f.exhaust);
  const ExhaustOutlet& x = *f.exhaust;
  EXPECT_EQ(x.pair.inputType, r.outletType);
  EXPECT_EQ(Text(x.reading.t), r.tE2);
  EXPECT_EQ(Text(x.reading.d), r.dE2);
  EXPECT_EQ(Text(x.reading.I), r.IE2);
  EXPECT_EQ(Text(x.condensate), r.condensate);
  EXPECT_EQ(x.frost, r.frost);
  EXPECT_EQ(c.states[2].process->name,
            r.etaD == std::string("0") ? "Рекуперация тепла" : "Рекуперация тепла и влаги");

  // The balances from the states alone, to within the rounding of the stored values: heat
  // G·(I2 − I1) = GE·(IE − IE2); water G·(d2 − d1) = GE·(dE − dE2) − 1000·condensate.
  const long double g = 10000, ge = std::stold(r.flowExhaust);
  const auto v = [](Fixed4 x) { return static_cast<long double>(x.raw) / 10000; };
  EXPECT_NEAR(g * (v(b.I) - v(a.I)), ge * (v(e.I) - v(x.reading.I)), ge * 1e-4 + g * 1e-4);
  EXPECT_NEAR(g * (v(b.d) - v(a.d)), ge * (v(e.d) - v(x.reading.d)) - 1000 * v(x.condensate),
              ge * 1e-4 + g * 1e-4);
  // The effectiveness on the supply side, as it was given.
  EXPECT_NEAR((v(b.t) - v(a.t)) / (v(e.t) - v(a.t)), std::stold(r.etaT), 1e-5);
  if (r.outletType == 2) {
    EXPECT_GE(x.reading.F.raw, 999900);  // on the saturation curve
    if (r.model == Model::Tables) ExpectTypingGives(x.pair, c.barInput, x.reading);
  }
  if (r.model == Model::Tables) ExpectTypingGives(f.pair, c.barInput, b);
}

INSTANTIATE_TEST_SUITE_P(Processes, RecoveryOf, ::testing::ValuesIn(kRecoveries),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChainTest, ARecoveryWithoutEffectivenessLeavesBothSidesAsTheyWere) {
  const Calculated c =
      Calculate(MakeChain({GivenState("A", 3, "-5", "80"), GivenState("R", 3, "20", "45"),
                           MadeState("B", 0, Recovery{1, F4("7000"), F4("0"), F4("0")})}));
  EXPECT_EQ(c.states[2].reading.t, c.states[0].reading.t);
  EXPECT_EQ(c.states[2].reading.d, c.states[0].reading.d);
  const ExhaustOutlet& x = *c.states[2].process->exhaust;
  EXPECT_EQ(x.reading.d, c.states[1].reading.d);
  EXPECT_EQ(x.reading.I, c.states[1].reading.I);
  EXPECT_EQ(x.condensate.raw, 0);
}

struct RecoveryRefusal {
  const char* name;
  Start supply, exhaust;
  const char *flowExhaust, *etaT, *etaD;
  const char* message;
};
void PrintTo(const RecoveryRefusal& c, std::ostream* os) {
  *os << c.name;
}

// clang-format off
const RecoveryRefusal kRecoveryRefusals[] = {
    {"EffectivenessAboveOne", {3, "-15", "85"}, {3, "22", "40"}, "9000", "1.2", "0",
     "Рекуперация тепла: ηt = 1.2 вне диапазона 0 … 1"},
    {"NegativeMoistureEffectiveness", {3, "-15", "85"}, {3, "22", "40"}, "9000", "0.5", "-0.1",
     "Рекуперация тепла и влаги: ηd = -0.1 вне диапазона 0 … 1"},
    {"NoExhaustFlow", {3, "-15", "85"}, {3, "22", "40"}, "0", "0.5", "0",
     "Рекуперация тепла: расход вытяжки Gв = 0 кГ/ч вне диапазона 0 < Gв ≤ 10000000 кГ/ч"},
    // t2 = 0 + 0.2·22 = 4.4, d2 = 3.4 + 0.9·(14.9 − 3.4) = 13.6: far past 5.22 g/kg at 4.4 °С.
    {"SupplyPastSaturation", {3, "0", "90"}, {3, "22", "90"}, "9000", "0.2", "0.9",
     "Рекуперация тепла и влаги: приток: конечная точка (t₂ = 4.4 °С; d₂ = 13.6371 г/кГ) за "
     "линией насыщения (насыщение при 5.2247 г/кГ)"},
    // 10000 kg/h of supply take 10000·4.90/500 = 98 g/kg from 500 kg/h of exhaust holding 6.48.
    {"ExhaustOutOfWater", {3, "-15", "85"}, {3, "22", "40"}, "500", "0.9", "0.9",
     "Рекуперация тепла и влаги: выход вытяжки (dв₂ = -91.4885 г/кГ; Iв₂ = -880.1547 кДж/кГ): "
     "влаги вытяжки не хватает на такой перенос"},
    {"ExhaustBelowTheTables", {3, "-15", "85"}, {3, "22", "40"}, "1000", "0.9", "0",
     "Рекуперация тепла: выход вытяжки (dв₂ = 6.4795 г/кГ; Iв₂ = -296.7217 кДж/кГ): Температура "
     "вне диапазона I-d диаграммы"},
};
// clang-format on

class RecoveryRefused : public ChainTest, public ::testing::WithParamInterface<RecoveryRefusal> {};

TEST_P(RecoveryRefused, NamesTheSideAndTheQuantity) {
  const RecoveryRefusal& r = GetParam();
  const Chain chain =
      MakeChain({GivenState("A", r.supply.type, r.supply.first, r.supply.second),
                 GivenState("R", r.exhaust.type, r.exhaust.first, r.exhaust.second),
                 MadeState("B", 0, Recovery{1, F4(r.flowExhaust), F4(r.etaT), F4(r.etaD)})});
  try {
    Calculate(chain);
    FAIL() << "calculated";
  } catch (const Failure& e) {
    EXPECT_EQ(e.detail(), r.message);
    EXPECT_EQ(e.state(), std::optional<std::size_t>(2));
  }
}

INSTANTIATE_TEST_SUITE_P(Processes, RecoveryRefused, ::testing::ValuesIn(kRecoveryRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChainTest, TheExhaustIsAStateTheRecoveryStartsFromAndRenumbersWithIt) {
  Chain chain = MakeChain({GivenState("A", 3, "-15", "85"), GivenState("R", 3, "22", "40"),
                           MadeState("B", 0, Recovery{1, F4("9000"), F4("0.6"), F4("0")})});
  EXPECT_EQ(Starts(*chain.states[2].process()), (std::vector<std::size_t>{0, 1}));
  // An exhaust below the recovery is refused as any later start is.
  chain.states[2] = MadeState("B", 0, Recovery{2, F4("9000"), F4("0.6"), F4("0")});
  EXPECT_THROW(Calculate(chain), Failure);
}

}  // namespace
}  // namespace idcalc::process
