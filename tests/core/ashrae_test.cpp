// The physical model: published reference values, the worked example, the switches near 0 °C,
// dry air, fog and every refusal.
#include "core/ashrae.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/ashrae_formulas.h"
#include "core/extended.h"
#include "core/number_text.h"

namespace idcalc::ashrae {
namespace {

Fixed4 F4(double value) {
  return {std::llround(value * 10000)};
}
double V(Fixed4 f) {
  return static_cast<double>(f.raw) / 10000;
}

class Ashrae : public ::testing::Test {
 protected:
  void SetUp() override { InitFloatingPoint(); }

  static State Calc(int type, double first, double second, double bar = 101325,
                    bool allowFog = false) {
    State s;
    CalcFault fault;
    EXPECT_TRUE(TryCalculate(type, F4(first), F4(second), F4(bar), s, fault, allowFog))
        << fault.message;
    return s;
  }

  static CalcFault Refusal(int type, double first, double second, double bar = 101325) {
    State s;
    CalcFault fault;
    EXPECT_FALSE(TryCalculate(type, F4(first), F4(second), F4(bar), s, fault));
    return fault;
  }
};

// ASHRAE Handbook—Fundamentals 2017 SI, ch. 1, Table 3 (water at saturation): pws, Pa. The table
// comes from the IAPWS formulations; eqs. 5 and 6 (Hyland–Wexler) stay within 300 ppm of it.
struct TabulatedPressure {
  double t, pws, tolerance;
};
const TabulatedPressure kTable3[] = {
    {-60, 1.08, 0.01},  // the table gives 0.00108 kPa: three digits only
    {-20, 103.24, 300e-6 * 103.24},
    {-5, 401.74, 300e-6 * 401.74},
    {5, 872.6, 300e-6 * 872.6},
    {25, 3169.7, 300e-6 * 3169.7},
    {50, 12351.3, 300e-6 * 12351.3},
    {100, 101418.0, 300e-6 * 101418.0},
};

TEST_F(Ashrae, SaturationPressureAsTabulated) {
  for (const TabulatedPressure& row : kTable3) {
    SCOPED_TRACE(row.t);
    EXPECT_NEAR(V(Calc(3, row.t, 0).satPressure), row.pws, row.tolerance);
  }
}

// Same chapter, Table 2 (moist air at 101.325 kPa): Ws, kg/kg, and hs, kJ/kg, at saturation. The
// table holds the real-gas values (with the enhancement factor); the chapter states that the
// perfect-gas relations differ from them by less than 0.7 % from −50 to 50 °C (Kuehn et al.
// 1998). Above 50 °C the difference grows (1.2 % in Ws at 85 °C): 1.5 % there. A relative
// difference r in Ws moves hs by about r·2501·Ws.
struct TabulatedSaturation {
  double t, ws, hs, r;
};
const TabulatedSaturation kTable2[] = {
    {-50, 0.0000243, -50.222, 0.007}, {-20, 0.0006373, -18.542, 0.007},
    {-5, 0.0024863, 1.164, 0.007},    {5, 0.005425, 18.639, 0.007},
    {25, 0.020173, 76.504, 0.007},    {50, 0.086863, 275.353, 0.007},
    {85, 0.838105, 2307.539, 0.015},
};

TEST_F(Ashrae, SaturatedAirAsTabulated) {
  for (const TabulatedSaturation& row : kTable2) {
    SCOPED_TRACE(row.t);
    const State s = Calc(3, row.t, 100);
    // d is rounded to 0.0001 g/kg: half of that besides the relative difference.
    EXPECT_NEAR(V(s.moisture) / 1000, row.ws, row.r * row.ws + 0.5e-7);
    EXPECT_NEAR(V(s.enthalpy), row.hs, row.r * 2501 * row.ws + 0.05);
    EXPECT_EQ(s.humidity, F4(100));
    EXPECT_EQ(s.dewPoint, F4(row.t));
    EXPECT_EQ(s.wetBulb, F4(row.t));
  }
}

// Same chapter, Example 1: 40 °C dry bulb, 20 °C thermodynamic wet bulb, 101.325 kPa. The
// example gives W = 0.0065 kg/kg, h = 56.7 kJ/kg, φ = 14 % and a dew point of about 7 °C; it
// takes Ws* = 0.014758 from Table 2, 0.4 % above eq. 20's value, so W here is 0.0064.
TEST_F(Ashrae, HandbookExample1) {
  const State s = Calc(5, 40, 20);
  EXPECT_NEAR(V(s.moisture) / 1000, 0.0065, 0.0001);
  EXPECT_NEAR(V(s.enthalpy), 56.7, 0.1);
  EXPECT_NEAR(V(s.humidity), 14, 0.5);
  EXPECT_NEAR(V(s.dewPoint), 7, 0.5);
  EXPECT_EQ(s.wetBulb, F4(20));  // the entry, as entered
  // The same air by its t and d: the wet bulb solved back to the entered 20 °C.
  EXPECT_NEAR(V(Calc(4, 40, V(s.moisture)).wetBulb), 20, 0.0002);
}

// The winter design state of the issue: −26 °C and 80 % at 101325 Pa has d = 0.2813 g/kg.
TEST_F(Ashrae, WinterDesignState) {
  const State s = Calc(3, -26, 80);
  EXPECT_EQ(s.moisture, F4(0.2813));
  EXPECT_TRUE(s.hasDewPoint);
  EXPECT_LT(V(s.dewPoint), V(s.wetBulb));
  EXPECT_LT(V(s.wetBulb), -26);
}

// Saturation over ice below 0.01 °C, over water from 0.01 °C; the entries on each side.
TEST_F(Ashrae, SaturationSwitchesAtTheTriplePoint) {
  EXPECT_EQ(Calc(3, 0, 0).satPressure, F4(611.1536));      // eq. 5 at 273.15 K
  EXPECT_EQ(Calc(3, 0.0099, 0).satPressure, F4(611.652));  // eq. 5 still
  EXPECT_EQ(Calc(3, 0.01, 0).satPressure, F4(611.657));    // eq. 6 at 273.16 K
  // Eq. 6 at 0.01 °C lies above eq. 5 there: a vapour pressure between them has its dew point
  // at the triple point itself.
  const State between = Calc(3, 20, 100 * 611.65703 / V(Calc(3, 20, 0).satPressure));
  EXPECT_EQ(between.dewPoint, F4(0.01));
}

// Eq. 33 above 0 °C, eq. 35 at and below: a wet bulb entered on either side and solved back from
// the state's t and d returns to itself, except across the jump between the equations: eq. 35 at
// 0 °C gives a W larger than eq. 33 does just above, by about 4.7e-5·t kg/kg, which eq. 33 reaches
// only about 0.07·t kelvin above 0 °C. There the water root wins where both equations have one,
// so an ice reading whose W eq. 33 also reaches has its wet bulb up to that far above 0 °C.
TEST_F(Ashrae, WetBulbRoundTripsAcrossFreezing) {
  const double airTemps[] = {-10, -0.5, 0, 0.005, 0.01, 2, 5, 15, 30};
  const double wetBulbs[] = {-12, -3, -0.4, -0.0001, 0, 0.0001, 0.005, 0.01, 0.5, 3, 10, 25};
  for (double t : airTemps)
    for (double tw : wetBulbs) {
      if (tw >= t) continue;  // saturated air: its d, rounded up, may lie beyond saturation
      SCOPED_TRACE(std::to_string(t) + " " + std::to_string(tw));
      State entered;
      CalcFault fault;
      if (!TryCalculate(5, F4(t), F4(tw), F4(101325), entered, fault)) {
        EXPECT_EQ(fault.message, kModelMoistureNegativeMessage);  // drier than dry air
        continue;
      }
      // d is rounded to 0.00005 g/kg, which moves the wet bulb by at most 0.00014 K
      // (dW/dt* ≥ 1.006/2830), and the result's own rounding adds 0.00005 K.
      const double back = V(Calc(4, t, V(entered.moisture)).wetBulb);
      if (std::fabs(back - tw) <= 0.0002) continue;
      EXPECT_NE(back > 0, tw > 0);
      EXPECT_LE(std::fabs(back) + std::fabs(tw), 0.07 * t + 0.01);
    }
}

// The root of an increasing f on [lo, hi] by bisection to the resolution of long double.
template <class F>
long double Bisect(F f, long double lo, long double hi) {
  for (int i = 0; i < 200 && hi - lo > 1e-15L; ++i) {
    const long double mid = lo + (hi - lo) / 2;
    (f(mid) > 0 ? hi : lo) = mid;
  }
  return lo + (hi - lo) / 2;
}

// The wet bulb is the water-bulb root (eq. 33) wherever one exists, the ice-bulb root (eq. 35)
// only where none does: on a dense grid of the band where both can exist (t −5…20 °C, F 0…100 %,
// 60–105 kPa), each state's wet bulb against the roots found here by plain bisection on the
// library's own expl and logl.
TEST_F(Ashrae, WetBulbIsTheWaterRootWhereverOneExists) {
  const auto pws = [](long double x) {
    const long double T = x + kKelvinOffset;
    return expl(x < kTriplePoint
                    ? C1 / T + C2 + T * (C3 + T * (C4 + T * (C5 + T * C6))) + C7 * logl(T)
                    : C8 / T + C9 + T * (C10 + T * (C11 + T * C12)) + C13 * logl(T));
  };
  int states = 0, bothRoots = 0;
  for (int p = 60000; p <= 105000; p += 5000)
    for (int ti = -50; ti <= 200; ++ti)
      for (int f = 0; f <= 100; f += 2) {
        const long double t = ti / 10.0L;
        const State s = Calc(3, ti / 10.0, f, p);
        const long double pw = pws(t) * f / 100;
        const long double W = kMassRatio * pw / (p - pw);
        const auto ws = [p, &pws](long double x) { return kMassRatio * pws(x) / (p - pws(x)); };
        // Eq. 33 (x ≥ 0, its value at 0 its limit from above) and eq. 35 (x ≤ 0), residuals with
        // the sign of W(x) − W.
        const auto water = [&](long double x) {
          return (2501 - 2.326L * x) * ws(x) - 1.006L * (t - x) -
                 W * (2501 + 1.86L * t - 4.186L * x);
        };
        const auto ice = [&](long double x) {
          return (2830 - 0.24L * x) * ws(x) - 1.006L * (t - x) - W * (2830 + 1.86L * t - 2.1L * x);
        };
        const bool hasWaterRoot = t > 0 && water(0) <= 0;
        bothRoots += hasWaterRoot && ice(0) >= 0;
        const long double root =
            hasWaterRoot ? Bisect(water, 0, t) : Bisect(ice, -100, std::min(t, 0.0L));
        ASSERT_LE(fabsl(V(s.wetBulb) - root), 0.00005L + 1e-9L)
            << t << " °C, " << f << " %, " << p << " Pa: " << V(s.wetBulb) << " against "
            << static_cast<double>(root);
        ++states;
      }
  EXPECT_EQ(states, 10 * 251 * 51);
  EXPECT_GT(bothRoots, 500) << "the grid crosses the band of two roots";
}

TEST_F(Ashrae, DryAirHasEveryValueButADewPoint) {
  for (const State& s : {Calc(1, 0, 20.12), Calc(3, 20, 0), Calc(4, 20, 0)}) {
    EXPECT_FALSE(s.hasDewPoint);
    EXPECT_EQ(s.dewPoint, Fixed4{});
    EXPECT_EQ(s.humidity, Fixed4{});
    EXPECT_EQ(s.moisture, Fixed4{});
    EXPECT_EQ(s.vapourPressure, Fixed4{});
    EXPECT_EQ(s.airTemp, F4(20));
    EXPECT_EQ(s.enthalpy, F4(20.12));
    EXPECT_EQ(s.satPressure, F4(2338.8037));
    EXPECT_GT(V(s.wetBulb), 5);  // the adiabatic saturation of dry air at 20 °C: about 5.8 °C
    EXPECT_LT(V(s.wetBulb), 6);
  }
  // A frost point below −100 °C, where eq. 5 ends, is absent too.
  const State cold = Calc(3, -90, 1);
  EXPECT_FALSE(cold.hasDewPoint);
  EXPECT_EQ(cold.humidity, F4(1));
  EXPECT_GT(cold.vapourPressure.raw, 0);
}

TEST_F(Ashrae, FogOnTheLiquidWaterIsotherm) {
  const double d = 40, h = 40;
  EXPECT_EQ(Refusal(1, d, h).message, kModelBeyondSaturationMessage);
  const State s = Calc(1, d, h, 101325, true);
  EXPECT_TRUE(s.fog);
  EXPECT_EQ(s.moisture, F4(d));
  EXPECT_EQ(s.enthalpy, F4(h));
  EXPECT_EQ(s.humidity, F4(100));
  EXPECT_EQ(s.wetBulb, s.airTemp);
  EXPECT_EQ(s.dewPoint, s.airTemp);
  EXPECT_EQ(s.vapourPressure, s.satPressure);
  // h = hs(t) + (W − Ws(t))·4.186·t at the shown t, within what its fourth decimal moves h.
  const long double t = V(s.airTemp);
  const long double ws = HumidityRatio(expl(LnPws(t).ln), 101325);
  EXPECT_NEAR(static_cast<double>(Enthalpy(t, ws) + (d / 1000 - ws) * kWaterHeat * t), h, 0.0003);
  // Below 0 °C the fog stays liquid (no ice fog).
  const State cold = Calc(1, 10, 0, 760, true);
  EXPECT_TRUE(cold.fog);
  EXPECT_LT(V(cold.airTemp), 0);
  // Unsaturated air is not fog even when fog is allowed.
  EXPECT_FALSE(Calc(1, 7.3, 40, 101325, true).fog);
}

// Values rational in the entries are rounded exactly: dry air at 21.375 °C has
// h = 1.006 · 21.375 = 21.50325 kJ/kg, a tie that goes to the even 21.5032; at 20.025 °C,
// 20.14515 goes to 20.1452.
TEST_F(Ashrae, ExactTiesGoToEven) {
  EXPECT_EQ(Calc(3, 21.375, 0).enthalpy, F4(21.5032));
  EXPECT_EQ(Calc(4, 21.375, 0).enthalpy, F4(21.5032));
  EXPECT_EQ(Calc(4, 20.025, 0).enthalpy, F4(20.1452));
  // Eq. 30 solved for W decides its sign exactly: I = 1.006·t is dry air, a little less refused.
  EXPECT_FALSE(Calc(2, 20, 20.12).hasDewPoint);
  EXPECT_EQ(Refusal(2, 21.375, 21.5032).message, kModelMoistureNegativeMessage);
  EXPECT_EQ(Calc(2, 21.375, 21.5033).moisture, F4(0));  // d = 0.00004 g/kg
}

TEST_F(Ashrae, PressureRuleOfTheTables) {
  EXPECT_EQ(Calc(3, 20, 50, 760).pressure, F4(101324.72));  // 760 × 133.322 Pa
  EXPECT_EQ(Calc(3, 20, 50, 1199.9999).pressure, F4(159986.3867));
  EXPECT_EQ(Calc(3, 20, 50, 1200).pressure, F4(1200));
  const State s = Calc(3, 20, 50, 99000);
  EXPECT_EQ(s.pressure, F4(99000));
  EXPECT_EQ(s.barInput, F4(99000));
}

struct RefusalCase {
  int type;
  double first, second, bar;
  std::string_view message;
};
const RefusalCase kRefusals[] = {
    {3, 20, 50, 0, kModelPressureMessage},
    {3, 20, 50, -760, kModelPressureMessage},
    {3, 100.0001, 50, 101325, kModelTempRangeMessage},
    {4, -100.0001, 0, 101325, kModelTempRangeMessage},
    {1, 0, 101, 101325, kModelTempRangeMessage},  // t = 100.4 °C
    {1, 0, -101, 101325, kModelTempRangeMessage},
    {3, 20, 100.0001, 101325, kModelHumidityAbove100Message},
    {3, 20, -0.0001, 101325, kModelHumidityNegativeMessage},
    {4, 20, -0.0001, 101325, kModelMoistureNegativeMessage},
    {1, -0.0001, 20, 101325, kModelMoistureNegativeMessage},
    {2, 20, 20, 101325, kModelMoistureNegativeMessage},  // below dry air's 20.12 kJ/kg
    {5, 20, 5, 101325, kModelMoistureNegativeMessage},   // below dry air's 5.84 °C
    {4, 20, 15, 101325, kModelBeyondSaturationMessage},
    {2, 20, 60, 101325, kModelBeyondSaturationMessage},
    {3, 100, 100, 101325, kModelVapourPressureMessage},  // pws(100 °C) = 101418 Pa
    {3, 60, 80, 15000, kModelVapourPressureMessage},
    {5, 20, 20.0001, 101325, kModelWetBulbAboveTempMessage},
    {5, 95, 90, 60000, kModelWetBulbPressureMessage},
};

TEST_F(Ashrae, RefusalsNameTheQuantity) {
  for (const RefusalCase& c : kRefusals) {
    SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.first) + " " +
                 std::to_string(c.second) + " " + std::to_string(c.bar));
    const CalcFault fault = Refusal(c.type, c.first, c.second, c.bar);
    EXPECT_EQ(fault.kind, FaultKind::OutOfDiagram);
    EXPECT_EQ(fault.message, c.message);
  }
  State s;
  CalcFault fault;
  EXPECT_FALSE(TryCalculate(6, F4(20), F4(50), F4(101325), s, fault));
  EXPECT_EQ(fault.kind, FaultKind::Invalid);
}

// Entries anywhere in the Fixed4 range end in a state or a refusal, never in a fault of the
// arithmetic.
TEST_F(Ashrae, ExtremeEntriesAreRefusedOrCalculated) {
  const std::int64_t raws[] = {INT64_MIN, -1, 0, 1, 1000000, 12000000, INT64_MAX};
  for (int type = 1; type <= 5; ++type)
    for (std::int64_t a : raws)
      for (std::int64_t b : raws)
        for (std::int64_t bar : raws) {
          State s;
          CalcFault fault;
          if (!TryCalculate(type, {a}, {b}, {bar}, s, fault, true)) {
            EXPECT_EQ(fault.kind, FaultKind::OutOfDiagram)
                << type << " " << a << " " << b << " " << bar << " " << fault.message;
          }
        }
}

}  // namespace
}  // namespace idcalc::ashrae
