// Chains in the physical model: the winter supply-air chain from −26 °C checked by the Handbook's
// formulas, every process completed by this model's relations, fog and dry air.
#include <gtest/gtest.h>

#include <cmath>

#include "core/ashrae_formulas.h"
#include "process/calculate.h"
#include "process/processes.h"
#include "tests/process/chain_builders.h"

namespace idcalc::process {
namespace {

long double Value(Fixed4 v) {
  return static_cast<long double>(v.raw) / 10000;
}

// ASHRAE Handbook—Fundamentals 2017 SI, ch. 1: pws by eqs. 5/6, W by eq. 20 (d = 1000·W), h by
// eq. 30. Evaluated here from the shown t, d and F, not from the chain's arithmetic.
long double Pws(long double t) {
  return expl(ashrae::LnPws(t).ln);
}
long double DAt(long double t, long double F, long double p) {
  return 1000 * ashrae::HumidityRatio(F / 100 * Pws(t), p);
}
long double FAt(long double t, long double d, long double p) {
  return 100 * ashrae::VapourPressure(d / 1000, p) / Pws(t);
}
long double IAt(long double t, long double d) {
  return ashrae::Enthalpy(t, d / 1000);
}
// Eq. 30 solved for t, and for d.
long double TAt(long double d, long double I) {
  return (I - ashrae::kVapourEnthalpy0 * d / 1000) /
         (ashrae::kDryAirHeat + ashrae::kVapourHeat * d / 1000);
}
long double DOf(long double t, long double I) {
  return 1000 * (I - ashrae::kDryAirHeat * t) /
         (ashrae::kVapourEnthalpy0 + ashrae::kVapourHeat * t);
}

Chain AshraeChain(std::vector<ChainState> states, std::string_view bar = "101325") {
  Chain c = MakeChain(std::move(states), bar);
  c.model = Model::Ashrae;
  return c;
}

// Within a unit of the fourth decimal of each rounded value that went into it.
constexpr long double kTol = 0.00015L;

TEST_F(ChainTest, TheWinterChainFromMinus26IsRightByTheHandbookFormulas) {
  // Outdoor air −26 °C, 80 %; room air 22 °C, 40 %; a third outdoor air mixed in; heated to
  // 20 °C; steam-humidified to 40 %.
  const Chain chain =
      AshraeChain({GivenState("Наружный", 3, "-26", "80"), GivenState("Комната", 3, "22", "40"),
                   MadeState("Смесь", 0, Mixing{1, F4("3000"), F4("7000")}),
                   MadeState("Нагрев", 2, Heating{F4("20")}),
                   MadeState("Увлажнение", 3, Steam{Steam::Until::Humidity, F4("40")})});
  const Calculated c = Calculate(chain);
  ASSERT_EQ(c.states.size(), 5u);
  const long double p = 101325;
  const Reading &out = c.states[0].reading, &room = c.states[1].reading, &mix = c.states[2].reading,
                &heated = c.states[3].reading, &wet = c.states[4].reading;

  // The issue's figure: d = 0.2813 g/kg at −26 °C and 80 % (frost, eq. 5).
  EXPECT_EQ(Text(out.d), "0.2813");
  for (const Reading* r : {&out, &room}) {
    EXPECT_NEAR(Value(r->d), DAt(Value(r->t), Value(r->F), p), kTol);
    EXPECT_NEAR(Value(r->I), IAt(Value(r->t), Value(r->d)), kTol);
  }
  // Below 0 °C the physical model gives the wet bulb and the frost point.
  EXPECT_LT(out.wetBulb.raw, 0);
  EXPECT_LT(out.dewPoint.raw, out.t.raw);

  // Mixing: d and I are the flow-weighted means, t the enthalpy relation's at that (d, I).
  EXPECT_NEAR(Value(mix.d), (3 * Value(out.d) + 7 * Value(room.d)) / 10, kTol);
  EXPECT_NEAR(Value(mix.I), (3 * Value(out.I) + 7 * Value(room.I)) / 10, kTol);
  EXPECT_NEAR(Value(mix.t), TAt(Value(mix.d), Value(mix.I)), kTol);
  EXPECT_NEAR(Value(mix.F), FAt(Value(mix.t), Value(mix.d), p), kTol);
  EXPECT_FALSE(mix.fog);
  EXPECT_FALSE(c.states[2].beyondSaturation);

  // Heating at d = const; the heat by the physical model's ΔI = 1.006·Δt + W·1.86·Δt.
  EXPECT_EQ(heated.d, mix.d);
  EXPECT_EQ(Text(heated.t), "20");
  EXPECT_NEAR(Value(heated.I), IAt(20, Value(heated.d)), kTol);
  const long double dI = IAt(20, Value(mix.d)) - IAt(Value(mix.t), Value(mix.d));
  ASSERT_TRUE(c.states[3].process->heat);
  EXPECT_NEAR(Value(*c.states[3].process->heat), 10000 * dI / 3.6L, 10000 * 2 * kTol / 3.6L);

  // Steam at t = const to the lowest d whose F reaches 40 %: d − 0.0001 falls short.
  EXPECT_EQ(wet.t, heated.t);
  EXPECT_GE(wet.F.raw, F4("40").raw);
  EXPECT_NEAR(Value(wet.d), DAt(20, 40, p), 0.0001L);
  EXPECT_LT(FAt(20, Value(wet.d) - 0.0001L, p), 40);
  EXPECT_NEAR(Value(wet.I), IAt(20, Value(wet.d)), kTol);
  ASSERT_TRUE(c.states[4].process->water);
  EXPECT_NEAR(Value(*c.states[4].process->water), 10 * (Value(wet.d) - Value(heated.d)), 0.0002L);

  // The same chain in the tables cannot start: −26 °C lies below their diagram.
  Chain tables = chain;
  tables.model = Model::Tables;
  EXPECT_THROW(Calculate(tables), Failure);
}

TEST_F(ChainTest, EveryProcessIsCompletedByThePhysicalModelsRelations) {
  // At 80000 Pa, where the two models' saturation curves lie far apart.
  const long double p = 80000;
  const Calculated c = Calculate(AshraeChain(
      {GivenState("A", 3, "30", "40"),
       MadeState("Ad", 0, Adiabatic{Adiabatic::Until::Humidity, F4("90")}),
       MadeState("At", 0, Adiabatic{Adiabatic::Until::Temperature, F4("22")}),
       MadeState("C", 0, Coil{F4("8"), F4("0.1")}), MadeState("R", 0, Ray{F4("5000"), F4("18")}),
       MadeState("R0", 0, Ray{F4("0"), F4("20")}),
       MadeState("S", 0, Steam{Steam::Until::Moisture, F4("20")})},
      "80000"));
  const Reading& a = c.states[0].reading;
  for (std::size_t i = 0; i < c.states.size(); ++i) {
    const Reading& r = c.states[i].reading;
    SCOPED_TRACE(i);
    EXPECT_NEAR(Value(r.I), IAt(Value(r.t), Value(r.d)), kTol);
    EXPECT_NEAR(Value(r.F), FAt(Value(r.t), Value(r.d), p), 2 * kTol);
  }
  // Adiabatic: I kept, F2 reached at the highest such t (0.0001 K higher falls short).
  const Reading& ad = c.states[1].reading;
  EXPECT_EQ(ad.I, a.I);
  EXPECT_GE(ad.F.raw, F4("90").raw);
  const long double tAbove = Value(ad.t) + 0.0001L;
  EXPECT_LT(FAt(tAbove, DOf(tAbove, Value(a.I)), p), 90);
  EXPECT_EQ(c.states[2].reading.I, a.I);
  EXPECT_EQ(Text(c.states[2].reading.t), "22");

  // The coil: its ADP on the physical model's saturation curve, the end on the line ADP–start.
  const auto& adp = c.states[3].process->adp;
  ASSERT_TRUE(adp);
  EXPECT_GE(adp->F.raw, F4("99.999").raw);
  EXPECT_NEAR(Value(adp->d), DAt(8, 100, p), kTol);
  EXPECT_NEAR(Value(c.states[3].reading.d), Value(adp->d) + 0.1L * (Value(a.d) - Value(adp->d)),
              kTol);

  // The ray: ΔI/Δd = ε by the physical model's enthalpy, ε = 0 the isenthalp through the start.
  const Reading& ray = c.states[4].reading;
  EXPECT_EQ(Text(ray.t), "18");
  EXPECT_NEAR((Value(ray.I) - Value(a.I)) / (Value(ray.d) - Value(a.d)) * 1000, 5000, 1);
  EXPECT_NEAR(Value(c.states[5].reading.I), Value(a.I), kTol);

  EXPECT_EQ(Text(c.states[6].reading.d), "20");
  EXPECT_EQ(c.states[6].reading.t, a.t);
}

TEST_F(ChainTest, PhysicalHumidifyingToSaturationEndsOnTheCurveNotInTheFog) {
  // F never passes 100 % there, and a pair beyond the curve is refused or fog: the end is the
  // curve's nearest state on the process's side, and the ADP may lie below 0 °C, on ice.
  const Calculated c = Calculate(AshraeChain(
      {GivenState("B", 3, "22", "40"), MadeState("S", 0, Steam{Steam::Until::Humidity, F4("100")}),
       MadeState("A", 0, Adiabatic{Adiabatic::Until::Humidity, F4("100")}),
       MadeState("C", 0, Coil{F4("-5"), F4("0.1")})}));
  for (std::size_t i = 1; i <= 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_GE(c.states[i].reading.F.raw, F4("99.99").raw);
    EXPECT_FALSE(c.states[i].beyondSaturation);
    EXPECT_FALSE(c.states[i].reading.fog);
  }
  EXPECT_EQ(c.states[1].reading.t, c.states[0].reading.t);
  EXPECT_EQ(c.states[2].reading.I, c.states[0].reading.I);
  ASSERT_TRUE(c.states[3].process->adp);
  EXPECT_NEAR(Value(c.states[3].process->adp->d), DAt(-5, 100, 101325), kTol);
}

TEST_F(ChainTest, APhysicalMixtureBeyondSaturationIsFogAndDryAirCoolsFreely) {
  const Calculated c = Calculate(
      AshraeChain({GivenState("A", 3, "-10", "90"), GivenState("B", 3, "28", "90"),
                   MadeState("M", 0, Mixing{1, F4("1"), F4("1")}), GivenState("Dry", 4, "20", "0"),
                   MadeState("Cold", 3, Heating{F4("-30")})}));
  const Reading& fog = c.states[2].reading;
  EXPECT_TRUE(fog.fog);
  EXPECT_TRUE(c.states[2].beyondSaturation);
  EXPECT_EQ(Text(fog.F), "100");
  // On the fog isotherm: I = Is(t) + (d − ds(t))·4.186·t, to the rounding of t.
  const long double t = Value(fog.t), ds = DAt(t, 100, 101325);
  EXPECT_NEAR(Value(fog.I), IAt(t, ds) + (Value(fog.d) - ds) / 1000 * ashrae::kWaterHeat * t,
              0.001L);
  // Dry air has no dew point, so cooling it to any temperature is dry cooling.
  EXPECT_FALSE(c.states[3].reading.hasDewPoint);
  EXPECT_EQ(Text(c.states[4].reading.t), "-30");
  EXPECT_EQ(Text(c.states[4].reading.d), "0");
}

}  // namespace
}  // namespace idcalc::process
