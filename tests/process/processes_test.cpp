// The six processes against hand-checked rows and against typing their pairs, the bisections at
// both neighbours of their answers, the refusals, and mixing's symmetry.
#include "process/processes.h"

#include <gtest/gtest.h>

#include "process/calculate.h"
#include "tests/process/chain_builders.h"

namespace idcalc::process {
namespace {

struct Start {
  int type;
  const char *first, *second;
};

// One process from A (and B, for mixing), with the end's pair and figures as checked by hand
// (each relation evaluated on the start's values; the reference check in reference_chain.py
// recomputes them in emulated extended arithmetic).
struct Row {
  const char* name;
  const char* bar;
  Start a, b;  // b.type 0: no second state
  Parameters (*parameters)(std::size_t with);
  int pairType;
  const char *first, *second;  // the end's defining pair
  const char *t, *d, *I, *F;   // the end state
  const char *heat, *water;    // for G = 10000 kg/h; nullptr for mixing
};
void PrintTo(const Row& r, std::ostream* os) {
  *os << r.name;
}

// clang-format off
const Row kRows[] = {
    // d2 = d1 = 7.2702; ΔI = 1.005·15 + 0.0018·15·7.2702 = 15.2713 kJ/kg; Q = 10000·ΔI/3.6.
    {"Heating_20C50pc_To35", "101325", {3, "20", "50"}, {},
     [](std::size_t) -> Parameters { return Heating{F4("35")}; },
     4, "35", "7.2702", "35", "7.2702", "53.8085", "20.761", "42420.2778", "0"},
    // Dew point 14.001 °C lies below 18 °C: dry cooling.
    {"DryCooling_30C40pc_To18", "101325", {3, "30", "40"}, {},
     [](std::size_t) -> Parameters { return Heating{F4("18")}; },
     4, "18", "10.5221", "18", "10.5221", "44.7362", "81.8904", "-34131.1111", "0"},
    // The tables do not mean the dew point of −10 °С, 85 % (−6.2056, above the air): their F at
    // d = 1.3805 stays below 100 % down to −12 °С, so the air cools dry (it was refused by that
    // dew point). ΔI = 1.005·(−2) + 0.0018·(−2)·1.3805 = −2.015 kJ/kg.
    {"DryCooling_Minus10C85pc_To_Minus12", "101325", {3, "-10", "85"}, {},
     [](std::size_t) -> Parameters { return Heating{F4("-12")}; },
     4, "-12", "1.3805", "-12", "1.3805", "-8.6386", "97.9474", "-5597.2222", "0"},
    // I = 50.2204 kept; d = (50.2204 − 1.005·20) / (2.5 + 0.0018·20) = 11.8771.
    {"Adiabatic_To20C", "101325", {3, "30", "30"}, {},
     [](std::size_t) -> Parameters { return Adiabatic{Adiabatic::Until::Temperature, F4("20")}; },
     2, "20", "50.2204", "20", "11.8771", "50.2204", "81.0911", "0", "40.187"},
    {"Adiabatic_To90pc", "101325", {3, "30", "30"}, {},
     [](std::size_t) -> Parameters { return Adiabatic{Adiabatic::Until::Humidity, F4("90")}; },
     2, "19.0088", "50.2204", "19.0088", "12.2786", "50.2204", "90.001", "0", "44.202"},
    // At 110000 Pa the factor 1.0856 moves values by a raw unit; the pair is what is typed.
    {"Adiabatic_To80pc_110000Pa", "110000", {4, "30", "6"}, {},
     [](std::size_t) -> Parameters { return Adiabatic{Adiabatic::Until::Humidity, F4("80")}; },
     2, "19.4664", "45.474", "19.4664", "10.2209", "45.474", "80.0005", "0", "42.209"},
    // t = 20 kept; ΔI = (2.5 + 0.0018·20)·4 = 10.144 kJ/kg; water 10000·4/1000 = 40 kg/h.
    {"Steam_To8gkg", "101325", {4, "20", "4"}, {},
     [](std::size_t) -> Parameters { return Steam{Steam::Until::Moisture, F4("8")}; },
     4, "20", "8", "20", "8", "40.388", "54.9557", "28177.7778", "40"},
    {"Steam_To50pc", "101325", {4, "22", "4.8284"}, {},
     [](std::size_t) -> Parameters { return Steam{Steam::Until::Humidity, F4("50")}; },
     4, "22", "8.1206", "22", "8.1206", "42.7331", "50.0005", "23224.7222", "32.922"},
    {"Steam_To70pc_745mmHg", "745", {4, "18", "5"}, {},
     [](std::size_t) -> Parameters { return Steam{Steam::Until::Humidity, F4("70")}; },
     4, "18", "9.1654", "18", "9.1654", "41.3005", "70.0001", "29301.3889", "41.654"},
    // ADP at 10 °C: ps = (1.45·10 + 14.5)² + 406.7 = 1247.7 Pa, d = 7.7672, I = 29.6078;
    // d2 = 7.7672 + 0.1·(11.6797 − 7.7672) = 8.1584, I2 = 29.6078 + 0.1·(57.9279 − 29.6078).
    {"Coil_Adp10_Bf01", "101325", {3, "28", "50"}, {},
     [](std::size_t) -> Parameters { return Coil{F4("10"), F4("0.1")}; },
     1, "8.1584", "32.4398", "11.8113", "8.1584", "32.4398", "93.0918", "-70800.2778", "-35.213"},
    {"Coil_Adp12_Bf015_99000Pa", "99000", {4, "26", "12"}, {},
     [](std::size_t) -> Parameters { return Coil{F4("12"), F4("0.15")}; },
     1, "9.4935", "38.1547", "14.1093", "9.4935", "38.1547", "91.4416", "-51491.3889", "-25.065"},
    // d = (2000·15.9175 + 3000·4.261) / 5000, I = (2000·70.8033 + 3000·25.8425) / 5000.
    {"Mixing_2000_3000", "101325", {3, "30", "60"}, {3, "15", "40"},
     [](std::size_t with) -> Parameters { return Mixing{with, F4("2000"), F4("3000")}; },
     1, "8.9236", "43.8268", "21.0739", "8.9236", "43.8268", "57.7881", nullptr, nullptr},
    // 42.7328 + 8·(d − 8.1205) = 1.005·16 + (2.5 + 0.0018·16)·d gives d = 7.0023.
    {"Ray_8000_To16", "101325", {3, "22", "50"}, {},
     [](std::size_t) -> Parameters { return Ray{F4("8000"), F4("16")}; },
     4, "16", "7.0023", "16", "7.0023", "33.7874", "61.6086", "-24848.3333", "-11.182"},
};
// clang-format on

class ProcessRow : public ChainTest, public ::testing::WithParamInterface<Row> {
 protected:
  Calculated Run(const Row& r) {
    std::vector<ChainState> states{GivenState("A", r.a.type, r.a.first, r.a.second)};
    if (r.b.type != 0) states.push_back(GivenState("B", r.b.type, r.b.first, r.b.second));
    states.push_back(MadeState("E", 0, r.parameters(1)));
    chain_ = MakeChain(std::move(states), r.bar);
    return Calculate(chain_);
  }
  Chain chain_;
};

TEST_P(ProcessRow, EndsWhereTheHandCheckGoesAndWhereTypingItsPairGoes) {
  const Row& r = GetParam();
  const Calculated c = Run(r);
  const CalculatedState& end = c.states.back();
  ASSERT_TRUE(end.process);
  const ProcessFigures& f = *end.process;
  EXPECT_EQ(f.pair.inputType, r.pairType);
  EXPECT_EQ(Text(f.pair.first), r.first);
  EXPECT_EQ(Text(f.pair.second), r.second);
  EXPECT_EQ(Text(end.reading.t), r.t);
  EXPECT_EQ(Text(end.reading.d), r.d);
  EXPECT_EQ(Text(end.reading.I), r.I);
  EXPECT_EQ(Text(end.reading.F), r.F);
  EXPECT_EQ(f.heat.has_value(), r.heat != nullptr);
  if (r.heat) {
    EXPECT_EQ(Text(*f.heat), r.heat);
    EXPECT_EQ(Text(*f.water), r.water);
  }
  const Reading& start = c.states.front().reading;
  EXPECT_EQ(f.dt.raw, end.reading.t.raw - start.t.raw);
  EXPECT_EQ(f.dd.raw, end.reading.d.raw - start.d.raw);
  EXPECT_EQ(f.dI.raw, end.reading.I.raw - start.I.raw);
  ExpectTypingGives(f.pair, chain_.barInput, end.reading);
  // The start states too are what typing them shows.
  ExpectTypingGives(*chain_.states[0].given(), chain_.barInput, start);
  EXPECT_EQ(f.adp.has_value(), KindOf(chain_.states.back().process()->parameters) == Kind::Coil);
}

INSTANTIATE_TEST_SUITE_P(Processes, ProcessRow, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChainTest, TheCoilRunsFromTheStartToTheAdpPointOnTheSaturationCurve) {
  const Calculated c = Calculate(
      MakeChain({GivenState("A", 3, "28", "50"), MadeState("B", 0, Coil{F4("10"), F4("0.1")}),
                 MadeState("C", 0, Coil{F4("10"), F4("0")})}));
  const Reading& adp = *c.states[1].process->adp;
  EXPECT_EQ(Text(adp.t), "10");
  EXPECT_EQ(Text(adp.d), "7.7672");
  EXPECT_EQ(Text(adp.F), "100.0004");  // the nearest to 100 % of its neighbours
  ExpectTypingGives(Given{4, adp.t, adp.d}, c.barInput, adp);
  // BF = 0: the outlet is the ADP point itself, by (d, I).
  EXPECT_EQ(c.states[2].reading.d, adp.d);
  EXPECT_EQ(c.states[2].reading.I, adp.I);
  // The condensate is d1 − d2 per kg of dry air.
  EXPECT_EQ(Text(c.states[1].process->dd), "-3.5213");
}

TEST_F(ChainTest, TheRayWithEpsilonZeroIsTheIsenthalpAndPassesThroughItsStart) {
  const Calculated c = Calculate(
      MakeChain({GivenState("A", 3, "30", "30"), MadeState("B", 0, Ray{F4("0"), F4("20")}),
                 MadeState("C", 0, Adiabatic{Adiabatic::Until::Temperature, F4("20")}),
                 MadeState("D", 0, Ray{F4("12000"), F4("30")})}));
  EXPECT_EQ(c.states[1].reading.d, c.states[2].reading.d);  // the relation of input type 2
  EXPECT_EQ(c.states[3].reading.d, c.states[0].reading.d);  // at t1 the ray is at its start
}

// Humidification to F2: the answer reaches F2 and its neighbour towards the start does not.
struct BisectionCase {
  const char* name;
  const char* bar;
  Start start;
  bool adiabatic;
  const char* F2;
};
void PrintTo(const BisectionCase& c, std::ostream* os) {
  *os << c.name;
}

const BisectionCase kBisections[] = {
    {"Adiabatic_Standard_90", "101325", {3, "30", "30"}, true, "90"},
    {"Adiabatic_Saturation", "101325", {3, "25", "20"}, true, "100"},
    {"Adiabatic_BelowZero", "101325", {4, "5", "1"}, true, "95"},
    {"Adiabatic_99000Pa", "99000", {3, "35", "25"}, true, "70.5"},
    {"Adiabatic_110000Pa", "110000", {4, "30", "6"}, true, "80"},
    {"Steam_Standard_50", "101325", {4, "22", "4.8284"}, false, "50"},
    {"Steam_Saturation", "101325", {4, "12", "3"}, false, "100"},
    {"Steam_745mmHg", "745", {4, "18", "5"}, false, "70"},
    {"Steam_110000Pa", "110000", {3, "20", "20"}, false, "61.25"},
};

class Bisection : public ChainTest, public ::testing::WithParamInterface<BisectionCase> {};

TEST_P(Bisection, TheAnswerReachesF2AndItsNeighbourDoesNot) {
  const BisectionCase& b = GetParam();
  const Parameters p = b.adiabatic ? Parameters{Adiabatic{Adiabatic::Until::Humidity, F4(b.F2)}}
                                   : Parameters{Steam{Steam::Until::Humidity, F4(b.F2)}};
  const Chain chain = MakeChain(
      {GivenState("A", b.start.type, b.start.first, b.start.second), MadeState("B", 0, p)}, b.bar);
  const Calculated c = Calculate(chain);
  const Reading& start = c.states[0].reading;
  const Given pair = c.states[1].process->pair;
  const std::int64_t F2 = F4(b.F2).raw;
  ASSERT_TRUE(diagram::Typed(pair.inputType, pair.first, pair.second, chain.barInput));
  EXPECT_GE(airState.humidity.raw, F2);
  if (b.adiabatic) {
    // Along I = I1, one raw unit warmer falls short of F2.
    EXPECT_EQ(pair.second, start.I);
    EXPECT_LT(pair.first.raw, start.t.raw);
    ASSERT_TRUE(diagram::Typed(2, Fixed4{pair.first.raw + 1}, start.I, chain.barInput));
  } else {
    // At t = t1, one raw unit less moisture falls short of F2.
    EXPECT_EQ(pair.first, start.t);
    EXPECT_GT(pair.second.raw, start.d.raw);
    ASSERT_TRUE(diagram::Typed(4, start.t, Fixed4{pair.second.raw - 1}, chain.barInput));
  }
  EXPECT_LT(airState.humidity.raw, F2);
}

INSTANTIATE_TEST_SUITE_P(Processes, Bisection, ::testing::ValuesIn(kBisections),
                         [](const auto& info) { return std::string(info.param.name); });

// A refusal names the process and the quantity; the message is the panel's and the file's.
struct RefusalCase {
  const char* name;
  Start start;
  Parameters (*parameters)();
  const char* message;
};
void PrintTo(const RefusalCase& c, std::ostream* os) {
  *os << c.name;
}

// clang-format off
const RefusalCase kRefusals[] = {
    {"DryCoolingBelowTheDewPoint", {3, "30", "40"},
     [] { return Parameters{Heating{F4("12")}}; },
     "Сухое охлаждение: t₂ = 12 °С ниже точки росы: охлаждение с осушением (точка росы 14.001 °С)"},
    // Past the saturation line where the tables do not mean the dew point (below 0 °С).
    {"DryCoolingPastSaturationBelowZero", {3, "-10", "85"},
     [] { return Parameters{Heating{F4("-13")}}; },
     "Сухое охлаждение: t₂ = -13 °С за линией насыщения (F = 103.9 %)"},
    // An end the calculator refuses: the pair, and the fault it raised (which table ends).
    {"HeatingPastTheDiagram", {3, "30", "40"},
     [] { return Parameters{Heating{F4("60")}}; },
     "Нагрев: конечная точка (t₂ = 60 °С; d₂ = 10.5221 г/кГ): Температура вне диапазона I-d "
     "диаграммы"},
    {"SteamPastTheEnthalpyTable", {3, "30", "40"},
     [] { return Parameters{Steam{Steam::Until::Moisture, F4("5000")}}; },
     "Паровое увлажнение: конечная точка (t₂ = 30 °С; d₂ = 5000 г/кГ): Энтальпия вне диапазона "
     "I-d диаграммы"},
    {"AdiabaticWarmer", {3, "20", "50"},
     [] { return Parameters{Adiabatic{Adiabatic::Until::Temperature, F4("25")}}; },
     "Адиабатное увлажнение: t₂ = 25 °С выше начальной температуры 20 °С"},
    {"AdiabaticPastSaturation", {3, "20", "50"},
     [] { return Parameters{Adiabatic{Adiabatic::Until::Temperature, F4("10")}}; },
     "Адиабатное увлажнение: t₂ = 10 °С за линией насыщения (F = 144.8424 %)"},
    {"AdiabaticToLowerHumidity", {3, "20", "50"},
     [] { return Parameters{Adiabatic{Adiabatic::Until::Humidity, F4("40")}}; },
     "Адиабатное увлажнение: F₂ = 40 % ниже начальной влажности 50 %"},
    {"AdiabaticAbove100", {3, "20", "50"},
     [] { return Parameters{Adiabatic{Adiabatic::Until::Humidity, F4("100.5")}}; },
     "Адиабатное увлажнение: F₂ = 100.5 % выше 100 %"},
    {"AdiabaticSaturationBelowTheDiagram", {3, "-17", "30"},
     [] { return Parameters{Adiabatic{Adiabatic::Until::Humidity, F4("100")}}; },
     "Адиабатное увлажнение: F₂ = 100 % не достигается в пределах I-d диаграммы"},
    {"SteamDrying", {3, "20", "50"},
     [] { return Parameters{Steam{Steam::Until::Moisture, F4("5")}}; },
     "Паровое увлажнение: d₂ = 5 г/кГ ниже начального влагосодержания 7.2702 г/кГ"},
    {"SteamPastSaturation", {3, "20", "50"},
     [] { return Parameters{Steam{Steam::Until::Moisture, F4("16")}}; },
     "Паровое увлажнение: d₂ = 16 г/кГ за линией насыщения (F = 108.5354 %)"},
    {"SteamSaturationPastTheEnthalpyTable", {3, "44", "10"},
     [] { return Parameters{Steam{Steam::Until::Humidity, F4("100")}}; },
     "Паровое увлажнение: F₂ = 100 % не достигается в пределах I-d диаграммы"},
    {"CoilBypassOfOne", {3, "28", "50"},
     [] { return Parameters{Coil{F4("10"), F4("1")}}; },
     "Охлаждение с осушением: BF = 1 вне диапазона 0 ≤ BF < 1"},
    {"CoilNegativeBypass", {3, "28", "50"},
     [] { return Parameters{Coil{F4("10"), F4("-0.1")}}; },
     "Охлаждение с осушением: BF = -0.1 вне диапазона 0 ≤ BF < 1"},
    {"CoilWarmerThanTheAir", {3, "28", "50"},
     [] { return Parameters{Coil{F4("28"), F4("0.1")}}; },
     "Охлаждение с осушением: t ADP = 28 °С не ниже начальной температуры 28 °С"},
    {"CoilAboveTheDewPoint", {3, "28", "50"},
     [] { return Parameters{Coil{F4("20"), F4("0.1")}}; },
     "Охлаждение с осушением: d ADP = 14.712 г/кГ не ниже начального влагосодержания 11.6797 "
     "г/кГ: осушения нет, это сухое охлаждение"},
    {"CoilBelowTheDiagram", {3, "28", "50"},
     [] { return Parameters{Coil{F4("-20"), F4("0.1")}}; },
     "Охлаждение с осушением: t ADP = -20 °С ниже нижней границы I-d диаграммы (-17.05 °С)"},
    {"MixingNegativeFlow", {3, "20", "50"},
     [] { return Parameters{Mixing{0, F4("-5"), F4("100")}}; },
     "Смешение: расход G₁ = -5 кГ/ч вне диапазона 0 … 10000000 кГ/ч"},
    {"MixingHugeFlow", {3, "20", "50"},
     [] { return Parameters{Mixing{0, F4("100"), F4("10000000.0001")}}; },
     "Смешение: расход G₂ = 10000000.0001 кГ/ч вне диапазона 0 … 10000000 кГ/ч"},
    {"MixingNoFlow", {3, "20", "50"},
     [] { return Parameters{Mixing{0, F4("0"), F4("0")}}; },
     "Смешение: сумма расходов G₁ + G₂ равна нулю"},
    // The isotherm's slope 2.5 + 0.0018·t, kJ/g: 2500 + 1.8·20 = 2536 kJ/kg at 20 °C.
    {"RayParallelToTheIsotherm", {3, "20", "50"},
     [] { return Parameters{Ray{F4("2536"), F4("20")}}; },
     "Луч ε: ε = 2536 кДж/кГ параллелен изотерме t₂ = 20 °С"},
    {"RayAlmostParallelToTheIsotherm", {3, "20", "50"},
     [] { return Parameters{Ray{F4("2545.0001"), F4("25")}}; },
     "Луч ε: ε = 2545.0001 кДж/кГ почти параллелен изотерме t₂ = 25 °С: они встречаются за "
     "пределами I-d диаграммы"},
    {"RayMeetsTheIsothermLeftOfTheAxis", {3, "20", "50"},
     [] { return Parameters{Ray{F4("2000"), F4("30")}}; },
     "Луч ε: луч встречает изотерму t₂ = 30 °С при d₂ = -11.1069 г/кГ < 0"},
    {"RayPastSaturation", {3, "20", "50"},
     [] { return Parameters{Ray{F4("1000"), F4("10")}}; },
     "Луч ε: t₂ = 10 °С за линией насыщения (F = 178.1942 %)"},
};
// clang-format on

class Refusal : public ChainTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusal, NamesTheProcessAndTheQuantity) {
  const RefusalCase& r = GetParam();
  const Chain chain = MakeChain({GivenState("A", r.start.type, r.start.first, r.start.second),
                                 MadeState("B", 0, r.parameters())});
  try {
    Calculate(chain);
    FAIL() << "calculated";
  } catch (const Failure& e) {
    EXPECT_EQ(e.detail(), r.message);
    EXPECT_EQ(std::string(e.what()), std::string("Состояние «B»: ") + r.message);
    EXPECT_EQ(e.state(), std::optional<std::size_t>(1));
  }
}

INSTANTIATE_TEST_SUITE_P(Processes, Refusal, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChainTest, RefusalsUseTheDecimalSeparatorOfTheRestOfTheProgram) {
  SetDecimalSeparator(",");
  try {
    Calculate(MakeChain({GivenState("A", 3, "30", "40"), MadeState("B", 0, Heating{F4("12.5")})}));
    FAIL() << "calculated";
  } catch (const Failure& e) {
    EXPECT_NE(e.detail().find("t₂ = 12,5 °С ниже точки росы: охлаждение с осушением (точка росы "
                              "14,001 °С)"),
              std::string::npos)
        << e.detail();
  }
}

struct MixingCase {
  const char* name;
  const char* bar;
  Start a, b;
  const char *flowA, *flowB;
};
void PrintTo(const MixingCase& c, std::ostream* os) {
  *os << c.name;
}

const MixingCase kMixings[] = {
    {"WinterOutdoorAndRoom", "101325", {3, "-15", "80"}, {3, "22", "40"}, "3000", "7000"},
    {"UnevenFlows", "99000", {4, "35", "15"}, {1, "3.3333", "-1.1111"}, "0.0001", "123456.789"},
    {"HighPressure", "110000", {3, "30", "70"}, {3, "5", "90"}, "1", "3"},
    {"Fog", "101325", {3, "-10", "90"}, {3, "28", "90"}, "5000", "5000"},
};

class MixingOf : public ChainTest, public ::testing::WithParamInterface<MixingCase> {};

TEST_P(MixingOf, IsSymmetricAndAZeroFlowGivesTheOtherState) {
  const MixingCase& m = GetParam();
  const auto mixed = [&](const char* flowA, const char* flowB, bool swapped) {
    const Chain chain = MakeChain({GivenState("A", m.a.type, m.a.first, m.a.second),
                                   GivenState("B", m.b.type, m.b.first, m.b.second),
                                   swapped ? MadeState("M", 1, Mixing{0, F4(flowB), F4(flowA)})
                                           : MadeState("M", 0, Mixing{1, F4(flowA), F4(flowB)})},
                                  m.bar);
    return Calculate(chain);
  };
  const Calculated ab = mixed(m.flowA, m.flowB, false);
  const Calculated ba = mixed(m.flowA, m.flowB, true);
  const Given pairAB = ab.states[2].process->pair, pairBA = ba.states[2].process->pair;
  EXPECT_EQ(pairAB.first, pairBA.first);
  EXPECT_EQ(pairAB.second, pairBA.second);
  EXPECT_EQ(Text(ab.states[2].reading.t), Text(ba.states[2].reading.t));
  ExpectTypingGives(pairAB, ab.barInput, ab.states[2].reading);

  // The mixed state lies on the straight line A–B: (d − dA)·(IB − IA) = (I − IA)·(dB − dA) to
  // within the rounding of d and I.
  const Reading &a = ab.states[0].reading, &b = ab.states[1].reading, &x = ab.states[2].reading;
  const long double cross =
      static_cast<long double>(x.d.raw - a.d.raw) * static_cast<long double>(b.I.raw - a.I.raw) -
      static_cast<long double>(x.I.raw - a.I.raw) * static_cast<long double>(b.d.raw - a.d.raw);
  EXPECT_LE(std::abs(cross), std::abs(b.I.raw - a.I.raw) + std::abs(b.d.raw - a.d.raw));

  // No flow from A: the state at B's (d, I).
  const Calculated onlyB = mixed("0", m.flowB, false);
  EXPECT_EQ(onlyB.states[2].process->pair.first, b.d);
  EXPECT_EQ(onlyB.states[2].process->pair.second, b.I);
  if (m.b.type == 1) {
    const Reading& r = onlyB.states[2].reading;
    EXPECT_EQ(Text(r.t), Text(b.t));
    EXPECT_EQ(Text(r.F), Text(b.F));
    EXPECT_EQ(Text(r.dewPoint), Text(b.dewPoint));
  }
}

INSTANTIATE_TEST_SUITE_P(Processes, MixingOf, ::testing::ValuesIn(kMixings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChainTest, AMixedStateBeyondSaturationIsKeptAndFlaggedAsFog) {
  const Calculated c =
      Calculate(MakeChain({GivenState("A", 3, "-10", "90"), GivenState("B", 3, "28", "90"),
                           MadeState("M", 0, Mixing{1, F4("1"), F4("1")})}));
  EXPECT_FALSE(c.states[0].beyondSaturation);
  EXPECT_FALSE(c.states[1].beyondSaturation);
  EXPECT_TRUE(c.states[2].beyondSaturation);
  EXPECT_GT(c.states[2].reading.F.raw, 1000000);
}

}  // namespace
}  // namespace idcalc::process
