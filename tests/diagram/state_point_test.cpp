// The state point and its construction lines against the calculation, and the readout under the
// pointer against a calculation of input type 1.
#include "diagram/state_point.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

#include "core/ashrae.h"
#include "core/extended.h"
#include "tests/diagram/typed.h"

namespace idcalc::diagram {
namespace {

class StateOnDiagram : public ::testing::Test {
 protected:
  void SetUp() override {
    InitFloatingPoint();
    SetDecimalSeparator(".");
  }
  // The calculation as the window runs it, then the diagram at its pressure and its point.
  StatePoint Calculated(int type, const char* first, const char* second, const char* pressure) {
    airState = AirState{};
    airState.inputType = type;
    RunCalculation(type, first, second, pressure);
    calculated_ = airState;
    g_ = BuildGeometry(airState.barInput);
    return BuildStatePoint(g_, airState);
  }

  AirState calculated_;
  Geometry g_;
};

struct Case {
  const char* name;
  int type;
  const char *first, *second, *pressure;
  bool beyondSaturation;
};
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

const Case kCases[] = {
    {"TempHumidity_99000Pa", 3, "25", "60", "99000", false},
    {"MoistureEnthalpy", 1, "7.3", "40", "101325", false},
    {"TempMoisture_745mmHg", 4, "35", "15", "745", false},
    {"BelowZero", 5, "-5", "-6", "101325", false},
    {"TempEnthalpy_NegativeDewPoint", 2, "2", "8", "101325", false},
    {"Fog_HumidityAbove100", 3, "20", "120", "101325", true},
    {"Fog_MoistureBeyondSaturation", 4, "10", "12", "101325", true},
};

class StatePointOf : public StateOnDiagram, public ::testing::WithParamInterface<Case> {};

TEST_P(StatePointOf, SitsAtTheCalculationAndItsLinesEndWhereItsResultsAre) {
  const Case& c = GetParam();
  const StatePoint p = Calculated(c.type, c.first, c.second, c.pressure);
  EXPECT_EQ(p.at.t, calculated_.airTemp);
  EXPECT_EQ(p.at.d, calculated_.moisture);
  EXPECT_EQ(p.at.I, calculated_.enthalpy);
  EXPECT_EQ(p.beyondSaturation, c.beyondSaturation);

  // Down d = const to t = the dew point; typing that pair as type 4 gives the end's I. The
  // table model means no dew point below 0 °C nor one above the air (beyond saturation, here): no
  // line to it.
  const auto meant = [&](Fixed4 v) { return v.raw >= 0 && v.raw <= calculated_.airTemp.raw; };
  EXPECT_EQ(p.hasDewPoint, meant(calculated_.dewPoint));
  if (meant(calculated_.dewPoint)) {
    ASSERT_TRUE(p.dewPointEnd);
    EXPECT_EQ(p.dewPointEnd->t, calculated_.dewPoint);
    EXPECT_EQ(p.dewPointEnd->d, calculated_.moisture);
    ASSERT_TRUE(Typed(4, calculated_.dewPoint, calculated_.moisture, calculated_.barInput));
    EXPECT_EQ(p.dewPointEnd->I, airState.enthalpy);
  } else {
    EXPECT_FALSE(p.dewPointEnd);
  }
  // Along I = const to t = the wet-bulb temperature; typing it as type 2 gives the end's d.
  EXPECT_EQ(p.hasWetBulb, meant(calculated_.wetBulb));
  if (meant(calculated_.wetBulb)) {
    ASSERT_TRUE(p.wetBulbEnd);
    EXPECT_EQ(p.wetBulbEnd->t, calculated_.wetBulb);
    EXPECT_EQ(p.wetBulbEnd->I, calculated_.enthalpy);
    ASSERT_TRUE(Typed(2, calculated_.wetBulb, calculated_.enthalpy, calculated_.barInput));
    EXPECT_EQ(p.wetBulbEnd->d, airState.moisture);
  } else {
    EXPECT_FALSE(p.wetBulbEnd);
  }
}

INSTANTIATE_TEST_SUITE_P(Calculations, StatePointOf, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The table model's dew point lies off its own saturation curve: above it at 99000 Pa, below it
// (in the fog) at 101325 Pa; the offset is the temperature from the dew point's end to the
// curve along d = const.
TEST_F(StateOnDiagram, TheDewPointsOffsetFromTheSaturationCurveIsMeasured) {
  const StatePoint low = Calculated(3, "25", "60", "99000");
  ASSERT_TRUE(low.dewPointOffCurve);
  EXPECT_GT(low.dewPointOffCurve->raw, 8000);
  EXPECT_LT(low.dewPointOffCurve->raw, 10000);
  const Calculator calc(g_.barInput);
  const Fixed4 curve{low.dewPoint.raw - low.dewPointOffCurve->raw};
  EXPECT_LE(calc.FromTempMoisture(curve, low.at.d)->F.raw, kSaturatedRaw);
  EXPECT_GT(calc.FromTempMoisture(Fixed4{curve.raw - 1}, low.at.d)->F.raw, kSaturatedRaw);

  const StatePoint standard = Calculated(3, "25", "60", "101325");
  ASSERT_TRUE(standard.dewPointOffCurve);
  EXPECT_LT(standard.dewPointOffCurve->raw, 0);
}

TEST_F(StateOnDiagram, TheWorkedExampleAt99000PaSitsNearThe62PercentCurve) {
  // Type 3 reduces the temperature twice off 101325 Pa: the point lies where its (d, I) puts it,
  // and the diagram reads t and F there by the relations of type 1.
  const StatePoint p = Calculated(3, "25", "60", "99000");
  EXPECT_EQ(Fixed4ToText(p.at.d), "12.5821");
  EXPECT_EQ(Fixed4ToText(p.at.I), "57.1598");
  EXPECT_EQ(Fixed4ToText(p.dewPointEnd->t), "18.084");
  EXPECT_EQ(Fixed4ToText(p.wetBulbEnd->t), "19.8158");
  const auto here = ReadAt(g_, p.at.d, p.at.I);
  ASSERT_TRUE(here);
  EXPECT_EQ(Fixed4ToText(here->t), "25.013");
  EXPECT_EQ(Fixed4ToText(here->F), "62.1768");
  EXPECT_EQ(here->wetBulb, p.wetBulb);  // the same reduced d and I: the same lines
  EXPECT_EQ(here->dewPoint, p.dewPoint);
}

TEST_F(StateOnDiagram, BuildingThePointLeavesTheStateAsTheCalculationLeftIt) {
  Calculated(3, "25", "60", "99000");
  const AirState before = airState;
  BuildStatePoint(g_, airState);
  EXPECT_TRUE(SameState(airState, before));
}

TEST_F(StateOnDiagram, PhysicalModelsLinesReachTheCurveBelowZeroToo) {
  // −26 °C and 80 %: the frost point, and a wet bulb with ice on it, whose (t, I) lies a hair
  // beyond the curve; 20 °C and 50 % above zero; each line ends on the saturation curve.
  for (const auto& [t, F] : {std::pair{"-26", "80"}, {"20", "50"}, {"-5", "30"}}) {
    ModelState state;
    RunCalculation(Model::Ashrae, 3, t, F, "101325", state);
    const Reading s = ReadingOf(state);
    const Fixed4 barInput = state[StateField::BarInput];
    const Geometry g = BuildGeometry(barInput, Model::Ashrae);
    const StatePoint p = BuildStatePoint(g, 3, s);
    ASSERT_TRUE(p.dewPointEnd) << t;
    ASSERT_TRUE(p.wetBulbEnd) << t;
    EXPECT_EQ(p.dewPointEnd->d, s.d);
    EXPECT_EQ(p.wetBulbEnd->I, s.I);
    // The dew point's end on the curve to the rounding of d (where d is tiny, a few mK).
    EXPECT_LE(std::llabs(p.dewPointEnd->t.raw - s.dewPoint.raw), 50) << t;
    const Calculator calc(barInput, Model::Ashrae);
    const auto dew = calc.FromTempMoisture(p.dewPointEnd->t, p.dewPointEnd->d);
    ASSERT_TRUE(dew);
    EXPECT_GE(dew->F.raw, 999000) << t << ": on the curve within 0.1 %";
    // Water on the bulb: the end at the wet bulb itself, just short of the curve. Ice on it:
    // eq. 35 puts (t*, I) in the fog, and the line stops at the curve, a few tenths above t*.
    if (s.wetBulb.raw > 0) {
      EXPECT_EQ(p.wetBulbEnd->t, s.wetBulb);
    } else {
      EXPECT_GE(p.wetBulbEnd->t.raw, s.wetBulb.raw) << t;
      EXPECT_LE(p.wetBulbEnd->t.raw - s.wetBulb.raw, 5000) << t;
      const auto wet = calc.FromTempEnthalpy(p.wetBulbEnd->t, p.wetBulbEnd->I);
      ASSERT_TRUE(wet);
      EXPECT_GE(wet->F.raw, 999000) << t;
    }
    EXPECT_FALSE(p.dewPointOffCurve);
  }
}

class Readout : public StateOnDiagram {
 protected:
  void SetUp() override {
    StateOnDiagram::SetUp();
    g_ = BuildGeometry(Fixed4{990000000});
  }
};

TEST_F(Readout, EqualsACalculationOfInputType1AndLeavesTheStateAlone) {
  int inside = 0;
  for (std::int64_t d = 0; d <= 240000; d += 15000)
    for (std::int64_t i = -150000; i <= 900000; i += 50000) {
      airState = MarkedState();
      const AirState before = airState;
      const auto r = ReadAt(g_, Fixed4{d}, Fixed4{i});
      EXPECT_TRUE(SameState(airState, before));
      if (!r) continue;
      ++inside;
      ASSERT_TRUE(Typed(1, Fixed4{d}, Fixed4{i}, g_.barInput));
      EXPECT_EQ(r->t, airState.airTemp);
      EXPECT_EQ(r->d, airState.moisture);
      EXPECT_EQ(r->I, airState.enthalpy);
      EXPECT_EQ(r->F, airState.humidity);
      EXPECT_EQ(r->wetBulb, airState.wetBulb);
      EXPECT_EQ(r->dewPoint, airState.dewPoint);
    }
  EXPECT_GT(inside, 60);
}

TEST_F(Readout, NothingOutsideTheDiagram) {
  const Limits& l = g_.limits;
  EXPECT_FALSE(ReadAt(g_, Fixed4{-100}, Fixed4{200000}));             // d below 0
  EXPECT_FALSE(ReadAt(g_, Fixed4{g_.dMax.raw + 1}, Fixed4{500000}));  // right of the frame
  EXPECT_FALSE(ReadAt(g_, Fixed4{100000}, Fixed4{l.iMax.raw + 1}));   // above the highest I
  EXPECT_FALSE(ReadAt(g_, Fixed4{}, Fixed4{460000}));                 // t above the top
  EXPECT_FALSE(ReadAt(g_, Fixed4{}, Fixed4{-180000}));                // t below the bottom
  EXPECT_TRUE(ReadAt(g_, Fixed4{}, Fixed4{}));
}

}  // namespace
}  // namespace idcalc::diagram
