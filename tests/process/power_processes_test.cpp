// The processes given by what the equipment does (a heater's Q, a humidifier's steam W, a cooler's
// Q and SHR) against hand-derived balances, against the end-state forms they stand for, and their
// refusals.
#include <gtest/gtest.h>

#include <cmath>

#include "process/calculate.h"
#include "process/processes.h"
#include "tests/process/chain_builders.h"

namespace idcalc::process {
namespace {

struct Start {
  int type;
  const char *first, *second;
};

struct PowerRow {
  const char* name;
  Model model;
  const char *bar, *flow;
  Start a;
  Parameters (*parameters)();
  const char *t2, *d2;  // the end's pair, input type 4
  const char *I, *F;    // the end state
  const char *heat, *water;
};
void PrintTo(const PowerRow& r, std::ostream* os) {
  *os << r.name;
}

Calculated RunChain(Model model, const char* bar, const char* flow,
                    std::vector<ChainState> states) {
  Chain chain = MakeChain(std::move(states), bar, flow);
  chain.model = model;
  return Calculate(chain);
}

// Each balance is the process's own relation evaluated on the start's values by hand; the
// end's figures are the chain's (the table's Q = G·ΔI/3.6 and water G·Δd/1000 of its states).
// clang-format off
const PowerRow kPowerRows[] = {
    // Start 20 °С, d = 7.2702, I = 38.5372. ΔI = 3.6·30/10000·1000 = 10.8 kJ/kg;
    // t2 = 20 + 10.8 / (1.005 + 0.0018·7.2702) = 20 + 10.8 / 1.018086 = 30.6081; Q back 30 kW.
    {"Heater_30kW", Model::Tables, "101325", "10000", {3, "20", "50"},
     [] { return Parameters{HeatingPower{F4("30")}}; },
     "30.6081", "7.2702", "49.3372", "26.7895", "30000", "0"},
    // Start 30 °С, d = 10.5221, I = 57.0234, dew point 14.001. ΔI = −3.6·20/10000·1000 = −7.2;
    // t2 = 30 − 7.2 / (1.005 + 0.0018·10.5221) = 30 − 7.2 / 1.02394 = 22.9683, above the dew point.
    {"DryCooler_20kW", Model::Tables, "101325", "10000", {3, "30", "40"},
     [] { return Parameters{HeatingPower{F4("-20")}}; },
     "22.9683", "10.5221", "49.8234", "61.0449", "-20000", "0"},
    // 745 mmHg and G = 5000 kg/h: ΔI = 3.6·25/5000·1000 = 18; from −5 °С, d = 2, I = −0.043:
    // t2 = −5 + 18 / (1.005 + 0.0018·2) = −5 + 18 / 1.0086 = 12.8465.
    {"Heater_745mmHg_5000kgh", Model::Tables, "745", "5000", {4, "-5", "2"},
     [] { return Parameters{HeatingPower{F4("25")}}; },
     "12.8465", "2", "17.957", "21.2032", "25000", "0"},
    // The physical model: ΔI = 10.8 from −20 °С, d = 0.5075; t2 = −20 + 10.8 / (1.006 +
    // 0.00186·0.5075) = −9.27448 by the relation. Its nearest end is −9.2746, whose ΔI is 10.8
    // at four decimals (at −9.2745 it is 10.8001).
    {"Heater_30kW_Ashrae", Model::Ashrae, "101325", "10000", {3, "-20", "80"},
     [] { return Parameters{HeatingPower{F4("30")}}; },
     "-9.2746", "0.5075", "-8.0697", "29.8088", "30000", "0"},
    // From fog (d = 20, I = 60; saturated at 24.9342 °С): ΔI = 3.6·50/10000·1000 = 18, I2 = 78 at
    // d = 20, past the saturation line. It was refused as beyond the calculation: the search
    // took the refusals below the line for ends past the top.
    {"Heater_50kW_FromFog_Ashrae", Model::Ashrae, "101325", "10000", {1, "20", "60"},
     [] { return Parameters{HeatingPower{F4("50")}}; },
     "26.8213", "20", "78", "89.4268", "50000", "0"},
    // Steam W = 40 kg/h into 10000 kg/h: d2 = 4 + 1000·40/10000 = 8 at t = 20 °С; the water back
    // is 40 kg/h and ΔI = (2.5 + 0.0018·20)·4 = 10.144.
    {"Steam_40kgh", Model::Tables, "101325", "10000", {4, "20", "4"},
     [] { return Parameters{SteamFlow{F4("40")}}; },
     "20", "8", "40.388", "54.9557", "28177.7778", "40"},
    // d2 = 3.2638 + 1000·25/10000 = 5.7638; ΔI = (2.501 + 0.00186·22)·2.5 = 6.3548.
    {"Steam_25kgh_Ashrae", Model::Ashrae, "101325", "10000", {3, "22", "20"},
     [] { return Parameters{SteamFlow{F4("25")}}; },
     "22", "5.7638", "36.7831", "35.1789", "17652.2222", "25"},
    // From 26 °С, d = 11.3747: ΔI = −3.6·40/10000·1000 = −14.4, sensible 0.75·ΔI = −10.8:
    // t2 = 26 − 10.8 / (1.005 + 0.0018·11.3747) = 26 − 10.8 / 1.025474 = 15.4683; latent −3.6:
    // d2 = 11.3747 − 3.6 / (2.5 + 0.0018·15.4683) = 11.3747 − 3.6 / 2.527843 = 9.9506.
    {"Cooler_40kW_Shr075", Model::Tables, "101325", "10000", {3, "26", "55"},
     [] { return Parameters{Cooler{F4("40"), F4("0.75")}}; },
     "15.4683", "9.9506", "40.6992", "89.9729", "-39999.7222", "-14.241"},
    // SHR = 1: dry cooling, the same end as the dry cooler of 20 kW above.
    {"Cooler_20kW_Shr1", Model::Tables, "101325", "10000", {3, "30", "40"},
     [] { return Parameters{Cooler{F4("20"), F4("1")}}; },
     "22.9683", "10.5221", "49.8234", "61.0449", "-20000", "0"},
    // ΔI = −21.6, sensible −15.12: t2 = 28 − 15.12 / (1.006 + 0.00186·11.8286) = 13.2918;
    // d2 = 11.8286 − 6.48 / (2.501 + 0.00186·13.2918) = 11.8286 − 6.48 / 2.525723 = 9.263.
    {"Cooler_60kW_Shr07_Ashrae", Model::Ashrae, "101325", "10000", {3, "28", "50"},
     [] { return Parameters{Cooler{F4("60"), F4("0.7")}}; },
     "13.2918", "9.263", "36.7673", "97.3996", "-60000", "-25.656"},
};
// clang-format on

class PowerProcess : public ChainTest, public ::testing::WithParamInterface<PowerRow> {};

TEST_P(PowerProcess, EndsWhereItsBalanceGoesAndWhereTypingItsPairGoes) {
  const PowerRow& r = GetParam();
  const Calculated c = RunChain(
      r.model, r.bar, r.flow,
      {GivenState("A", r.a.type, r.a.first, r.a.second), MadeState("B", 0, r.parameters())});
  const CalculatedState& end = c.states[1];
  ASSERT_TRUE(end.process);
  const ProcessFigures& f = *end.process;
  EXPECT_EQ(f.pair.inputType, 4);
  EXPECT_EQ(Text(f.pair.first), r.t2);
  EXPECT_EQ(Text(f.pair.second), r.d2);
  EXPECT_EQ(Text(end.reading.t), r.t2);
  EXPECT_EQ(Text(end.reading.d), r.d2);
  EXPECT_EQ(Text(end.reading.I), r.I);
  EXPECT_EQ(Text(end.reading.F), r.F);
  EXPECT_EQ(Text(*f.heat), r.heat);
  EXPECT_EQ(Text(*f.water), r.water);
  if (r.model == Model::Tables) ExpectTypingGives(f.pair, c.barInput, end.reading);
}

INSTANTIATE_TEST_SUITE_P(Processes, PowerProcess, ::testing::ValuesIn(kPowerRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The end-state forms and the forms by power are one process: the Q (kW, four decimals) that a
// heating to t2 gives, given back, ends at that t2; the water of the steam humidification after it
// to d2 ends at that d2. So for flows at which a raw unit of t2 or d2 moves Q or W by more than
// their own last digit (G above 3600 kg/h for Q, 1000 kg/h for W), in either model.
struct RoundTrip {
  const char* name;
  Model model;
  const char* flow;
  Start a;
  const char* t2;  // heating's end temperature
  const char* d2;  // steam's end moisture content
};
void PrintTo(const RoundTrip& r, std::ostream* os) {
  *os << r.name;
}

const RoundTrip kRoundTrips[] = {
    {"Winter", Model::Tables, "10000", {3, "-15", "80"}, "22", "3"},
    {"Summer", Model::Tables, "3700", {3, "32", "45"}, "24", "16"},
    {"BigFlow", Model::Tables, "250000", {4, "0", "2.5"}, "35.1234", "6.789"},
    {"Winter_Ashrae", Model::Ashrae, "10000", {3, "-30", "80"}, "20", "2.1"},
    {"Summer_Ashrae", Model::Ashrae, "4000", {3, "35", "40"}, "24.5", "15.55"},
};

class FormsAgree : public ChainTest, public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(FormsAgree, TheHeatOrWaterOfAnEndGivesThatEndBack) {
  const RoundTrip& r = GetParam();
  const Calculated forms = RunChain(
      r.model, "101325", r.flow,
      {GivenState("A", r.a.type, r.a.first, r.a.second), MadeState("H", 0, Heating{F4(r.t2)}),
       MadeState("S", 1, Steam{Steam::Until::Moisture, F4(r.d2)})});
  // kW to four decimals, half away from zero, as a user copies it from the exact W figure.
  const auto kilowatts = [](Fixed4 w) {
    const std::int64_t half = w.raw < 0 ? -500 : 500;
    return Fixed4{(w.raw + half) / 1000};
  };
  const Fixed4 q = kilowatts(*forms.states[1].process->heat);
  const Fixed4 w = *forms.states[2].process->water;
  const Calculated back =
      RunChain(r.model, "101325", r.flow,
               {GivenState("A", r.a.type, r.a.first, r.a.second),
                MadeState("H", 0, HeatingPower{q}), MadeState("S", 1, SteamFlow{w})});
  EXPECT_EQ(Text(back.states[1].reading.t), r.t2) << "Q = " << Text(q);
  EXPECT_EQ(back.states[1].reading.d, forms.states[1].reading.d);
  EXPECT_EQ(back.states[1].process->heat, forms.states[1].process->heat);
  EXPECT_EQ(Text(back.states[2].reading.d), r.d2) << "W = " << Text(w);
  EXPECT_EQ(back.states[2].reading.t, forms.states[2].reading.t);
}

INSTANTIATE_TEST_SUITE_P(Processes, FormsAgree, ::testing::ValuesIn(kRoundTrips),
                         [](const auto& info) { return std::string(info.param.name); });

// A cooler's end lies on the ray ε = ΔI/Δd through its start: the ray to the cooler's t2 with
// that ε ends at the cooler's d2; and the coil's end, given back as its Q and SHR (the share of
// ΔI that is (a + c·d1)·Δt), ends where the coil does to within SHR's four decimals.
TEST_F(ChainTest, ACoolerEndsOnTheRayOfItsHeatRatioAndWhereTheCoilOfItsFiguresEnds) {
  const Calculated c = Calculate(
      MakeChain({GivenState("A", 3, "28", "50"), MadeState("K", 0, Coil{F4("10"), F4("0.1")})}));
  const Reading& a = c.states[0].reading;
  const ProcessFigures& coil = *c.states[1].process;
  // Δt = −16.1887, ΔI = −25.4881: sensible (1.005 + 0.0018·11.6797)·Δt = −16.6097, SHR 0.6517.
  const long double sensible =
      (1.005L + 0.0018L * a.d.raw / 10000) * static_cast<long double>(coil.dt.raw);
  const Fixed4 shr{llroundl(sensible / static_cast<long double>(coil.dI.raw) * 10000)};
  EXPECT_EQ(Text(shr), "0.6517");
  const Fixed4 q{-(coil.heat->raw - 500) / 1000};  // 70.8003 kW
  EXPECT_EQ(Text(q), "70.8003");
  const Calculated cooled =
      Calculate(MakeChain({GivenState("A", 3, "28", "50"), MadeState("C", 0, Cooler{q, shr})}));
  const Reading& end = cooled.states[1].reading;
  const Reading& coilEnd = c.states[1].reading;
  // SHR's last digit is 0.00005·ΔI = 0.0013 kJ/kg of sensible heat, about 13 raw units of t.
  EXPECT_NEAR(end.t.raw, coilEnd.t.raw, 15);
  EXPECT_NEAR(end.d.raw, coilEnd.d.raw, 10);
  EXPECT_NEAR(end.I.raw, coilEnd.I.raw, 1);

  const Reading& start = cooled.states[0].reading;
  const long double epsilon = static_cast<long double>(end.I.raw - start.I.raw) /
                              static_cast<long double>(end.d.raw - start.d.raw) * 1000;
  Fixed4 eps;
  Store(eps, Ext(epsilon) * 10000);
  const Calculated ray =
      Calculate(MakeChain({GivenState("A", 3, "28", "50"), MadeState("R", 0, Ray{eps, end.t})}));
  EXPECT_NEAR(ray.states[1].reading.d.raw, end.d.raw, 1);
}

struct PowerRefusal {
  const char* name;
  const char* flow;
  Start start;
  Parameters (*parameters)();
  const char* message;
  Model model = Model::Tables;
};
void PrintTo(const PowerRefusal& c, std::ostream* os) {
  *os << c.name;
}

// clang-format off
const PowerRefusal kPowerRefusals[] = {
    // 30 − 18 / 1.02394 = 12.4208 lies below the dew point 14.001 °С.
    {"DryCoolerBelowTheDewPoint", "10000", {3, "30", "40"},
     [] { return Parameters{HeatingPower{F4("-50")}}; },
     "Охлаждение по мощности: Q = -50 кВт: t₂ = 12.4208 °С ниже точки росы: охлаждение с "
     "осушением (точка росы 14.001 °С)"},
    // The tables' F at d = 1.3805 passes 100 % between −12 and −13 °С (their dew point of
    // −10 °С, 85 %, −6.2056 above the air, is not one they mean).
    {"DryCoolerPastSaturationBelowZero", "10000", {3, "-10", "85"},
     [] { return Parameters{HeatingPower{F4("-10")}}; },
     "Охлаждение по мощности: Q = -10 кВт: t₂ = -13.5733 °С за линией насыщения (F = 106.983 %)"},
    {"HeaterPastTheTables", "10000", {3, "30", "40"},
     [] { return Parameters{HeatingPower{F4("200")}}; },
     "Нагрев по мощности: Q = 200 кВт не достигается: конечная точка за пределами расчёта"},
    // The physical model refuses (t, d) past saturation: from −10 °С, 85 % dry cooling stops at
    // the dew point, −11.8179 °С, after 5.092 kW; more is cooling with dehumidification, however
    // much more (it ended at the dew point with Q = −5.092 kW in the table).
    {"DryCoolerPastTheDewPointAshrae", "10000", {3, "-10", "85"},
     [] { return Parameters{HeatingPower{F4("-5.1")}}; },
     "Охлаждение по мощности: Q = -5.1 кВт: t₂ ниже точки росы: охлаждение с осушением (точка "
     "росы -11.8179 °С)", Model::Ashrae},
    {"DryCoolerFarPastTheDewPointAshrae", "10000", {3, "-10", "85"},
     [] { return Parameters{HeatingPower{F4("-1000000")}}; },
     "Охлаждение по мощности: Q = -1000000 кВт: t₂ ниже точки росы: охлаждение с осушением "
     "(точка росы -11.8179 °С)", Model::Ashrae},
    // Dry air has no dew point: it cools to the diagram's lower edge.
    {"DryCoolerPastTheLowerEdgeAshrae", "10000", {3, "-10", "0"},
     [] { return Parameters{HeatingPower{F4("-500")}}; },
     "Охлаждение по мощности: Q = -500 кВт не достигается в пределах I-d диаграммы (нижняя "
     "граница -40 °С)", Model::Ashrae},
    // Less heat than the fog takes to clear stays in the fog, which (t, d) cannot give.
    {"HeaterInTheFogAshrae", "10000", {1, "20", "60"},
     [] { return Parameters{HeatingPower{F4("5")}}; },
     "Нагрев по мощности: Q = 5 кВт: конечная точка в тумане: до линии насыщения нужно Q = "
     "44.5319 кВт", Model::Ashrae},
    {"DryCoolerInTheFogAshrae", "10000", {1, "20", "60"},
     [] { return Parameters{HeatingPower{F4("-5")}}; },
     "Охлаждение по мощности: Q = -5 кВт: начальное состояние в тумане: при d = const оно не "
     "охлаждается", Model::Ashrae},
    {"HeaterHuge", "10000", {3, "30", "40"},
     [] { return Parameters{HeatingPower{F4("1000001")}}; },
     "Нагрев по мощности: Q = 1000001 кВт вне диапазона -1000000 … 1000000 кВт"},
    {"HeaterWithoutFlow", "0", {3, "20", "50"},
     [] { return Parameters{HeatingPower{F4("5")}}; },
     "Нагрев по мощности: расход G = 0 кГ/ч: процессу по мощности или расходу нужен расход "
     "воздуха цепочки больше нуля"},
    // d2 = 13.2096 + 1000·100/10000 = 23.2096 against 14.712 g/kg saturated at 20 °С.
    {"SteamPastSaturation", "10000", {3, "20", "90"},
     [] { return Parameters{SteamFlow{F4("100")}}; },
     "Паровое увлажнение по расходу: W = 100 кГ/ч: конечная точка (t₂ = 20 °С; d₂ = 23.2096 "
     "г/кГ) за линией насыщения (насыщение при 14.712 г/кГ)"},
    {"SteamTakingWater", "10000", {3, "20", "90"},
     [] { return Parameters{SteamFlow{F4("-1")}}; },
     "Паровое увлажнение по расходу: W = -1 кГ/ч вне диапазона 0 … 1000000 кГ/ч"},
    {"CoolerWithoutHeat", "10000", {3, "26", "55"},
     [] { return Parameters{Cooler{F4("0"), F4("0.7")}}; },
     "Воздухоохладитель: Q = 0: воздухоохладитель отнимает тепло, Q > 0"},
    {"CoolerWithoutSensibleHeat", "10000", {3, "26", "55"},
     [] { return Parameters{Cooler{F4("10"), F4("0")}}; },
     "Воздухоохладитель: SHR = 0: без явного тепла воздух не охлаждается, 0 < SHR ≤ 1"},
    {"CoolerRatioAboveOne", "10000", {3, "26", "55"},
     [] { return Parameters{Cooler{F4("10"), F4("1.1")}}; },
     "Воздухоохладитель: SHR = 1.1 вне диапазона 0 … 1"},
    // All sensible: 26 − 14.4 / 1.025474 = 11.9577 at d = 11.3747, past 8.8575 saturated there.
    {"CoolerPastSaturation", "10000", {3, "26", "55"},
     [] { return Parameters{Cooler{F4("40"), F4("1")}}; },
     "Воздухоохладитель: Q = 40 кВт; SHR = 1: конечная точка (t₂ = 11.9577 °С; d₂ = 11.3747 "
     "г/кГ) за линией насыщения (насыщение при 8.8575 г/кГ)"},
    // Latent 0.7·43.2 = 30.24 kJ/kg is 11.98 g/kg of water, more than the air holds.
    {"CoolerDryingPastZero", "10000", {3, "26", "55"},
     [] { return Parameters{Cooler{F4("120"), F4("0.3")}}; },
     "Воздухоохладитель: Q = 120 кВт; SHR = 0.3: осушение ниже d = 0 (d₂ = -0.606 г/кГ)"},
};
// clang-format on

class PowerRefused : public ChainTest, public ::testing::WithParamInterface<PowerRefusal> {};

TEST_P(PowerRefused, NamesTheProcessAndWhatItWasGiven) {
  const PowerRefusal& r = GetParam();
  Chain chain = MakeChain({GivenState("A", r.start.type, r.start.first, r.start.second),
                           MadeState("B", 0, r.parameters())},
                          "101325", r.flow);
  chain.model = r.model;
  try {
    Calculate(chain);
    FAIL() << "calculated";
  } catch (const Failure& e) {
    EXPECT_EQ(e.detail(), r.message);
    EXPECT_EQ(e.state(), std::optional<std::size_t>(1));
  }
}

INSTANTIATE_TEST_SUITE_P(Processes, PowerRefused, ::testing::ValuesIn(kPowerRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChainTest, NoHeatOrSteamLeavesTheStateAsItIsEvenWithoutAFlow) {
  const Calculated c =
      Calculate(MakeChain({GivenState("A", 4, "20", "7"), MadeState("B", 0, HeatingPower{F4("0")}),
                           MadeState("C", 0, SteamFlow{F4("0")})},
                          "101325", "0"));
  for (const std::size_t i : {1, 2}) {
    EXPECT_EQ(c.states[i].reading.t, c.states[0].reading.t);
    EXPECT_EQ(c.states[i].reading.d, c.states[0].reading.d);
    EXPECT_EQ(c.states[i].process->heat->raw, 0);
  }
}

}  // namespace
}  // namespace idcalc::process
