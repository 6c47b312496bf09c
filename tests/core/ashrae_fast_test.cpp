// The physical model's fast path: its logarithm, exponential and saturation pressure within their
// proven bounds on dense grids, its dew-point guess, and every state it vouches for equal, field
// for field, to the extended path's, by every kernel, on ordinary and on extreme inputs.
#include "core/ashrae_fast.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "core/ashrae.h"
#include "core/ashrae_fast_kernel.h"
#include "core/ashrae_formulas.h"
#include "core/ashrae_solve.h"
#include "core/extended.h"

namespace idcalc::ashrae {
namespace {

using fast::kLnPwsError;

TEST(AshraeFastMath, LogWithinItsBound) {
  // Every binade the model meets (T, F/100, pw from 1e-3 Pa to 1e6 Pa) and then some, densely.
  double worst = 0;
  for (double x = 1e-12; x < 1e12; x *= 1.0000137) {
    for (double y : {x, std::nextafter(x, 0.0), x * 1.4142135, x * 0.70710678}) {
      const long double exact = logl(y);
      const double err = static_cast<double>(fabsl(binary64::Log(y) - exact));
      if (exact != 0) worst = std::max(worst, err / static_cast<double>(fabsl(exact)));
      ASSERT_LE(err, binary64::kLogError * fabsl(exact) + 1e-300) << y;
    }
  }
  for (double x = 0.5; x < 2; x += 1.0 / 65536) {  // around 1, where ln x is small
    const long double exact = logl(x);
    ASSERT_LE(static_cast<double>(fabsl(binary64::Log(x) - exact)),
              binary64::kLogError * fabsl(exact) + 1e-300)
        << x;
  }
  std::printf("Log: largest error %.3g units of 2^-53 relative (bound %.3g)\n", worst / 0x1p-53,
              binary64::kLogError / 0x1p-53);
}

TEST(AshraeFastMath, ExpWithinItsBound) {
  double worst = 0;
  for (double x = -700; x < 700; x += 0.000731) {
    const long double exact = expl(x);
    const double err = static_cast<double>(fabsl(binary64::Exp(x) - exact) / exact);
    worst = std::max(worst, err);
    ASSERT_LE(err, binary64::kExpError) << x;
  }
  std::printf("Exp: largest error %.3g units of 2^-53 relative (bound %.3g)\n", worst / 0x1p-53,
              binary64::kExpError / 0x1p-53);
}

// The kernel's ln pws against the extended path's (within 1e-18 of the formula) for every t of
// the model and a little beyond, each branch, and the fixed values against the kernel's own.
TEST(AshraeFastMath, SaturationWithinItsBound) {
  InitFloatingPoint();
  double worst = 0;
  for (int i = -1001000; i <= 1001000; ++i) {
    const double t = i / 10000.0;
    for (bool ice : {true, false}) {
      const long double T = static_cast<long double>(t) + kKelvinOffset;
      const long double exact = (ice ? LnPwsIce(T) : LnPwsWater(T)).ln;
      const double got = fast::LnPwsAt<double>(t + fast::kKelvin, ice).ln;
      worst = std::max(worst, static_cast<double>(fabsl(got - exact)));
      ASSERT_LE(fabsl(got - exact), kLnPwsError) << t << (ice ? " ice" : " water");
    }
  }
  std::printf("ln pws: largest error %.3g (bound %.3g)\n", worst, kLnPwsError);
  const auto ln = [](double T, bool ice) { return fast::LnPwsAt<double>(T, ice).ln; };
  EXPECT_NEAR(ln(fast::kKelvin - 100, true), fast::kLnIceLowest, kLnPwsError);
  EXPECT_NEAR(ln(fast::kKelvin + fast::kTriple, true), fast::kLnIceTriple, kLnPwsError);
  EXPECT_NEAR(ln(fast::kKelvin + fast::kTriple, false), fast::kLnWaterTriple, kLnPwsError);
  EXPECT_NEAR(std::log(fast::kPsIceZero), ln(fast::kKelvin, true), kLnPwsError);
  EXPECT_NEAR(fast::LnPwsAt<double>(fast::kKelvin, true).slope, fast::kSlopeIceZero, 1e-15);
}

// The dew point's first guess lies within 1e-6 K of the root (the bound one Newton step needs)
// over both branches.
TEST(AshraeFastMath, DewPointGuessWithin1e6K) {
  InitFloatingPoint();
  double worst = 0;
  for (int i = -1000000; i <= 1000000; i += 7) {
    const long double t = i / 10000.0L;
    const bool ice = t < kTriplePoint;
    const long double y = LnPws(t).ln;
    const double z =
        ice ? (y - fast::kIceMid) / fast::kIceHalf : (y - fast::kWaterMid) / fast::kWaterHalf;
    const double* c = ice ? fast::kIceGuess : fast::kWaterGuess;
    double g = c[8];
    for (int k = 7; k >= 0; --k) g = g * z + c[k];
    worst = std::max(worst, static_cast<double>(fabsl(1 / g - (t + kKelvinOffset))));
  }
  std::printf("dew point guess: largest error %.3g K\n", worst);
  EXPECT_LT(worst, 1e-6);
}

Fixed4 Raw(double value) {
  return {std::llround(value * 10000)};
}

// Cases of every input type made from (t, F, p) states by the extended path itself: the type's
// pair as the state gives it.
struct Cases {
  std::vector<Request> requests;
  void Add(int type, double t, double f, double bar) {
    State s;
    CalcFault fault;
    const Fixed4 barInput = Raw(bar);
    if (type == 3 || !TryCalculateExtended(3, Raw(t), Raw(f), barInput, s, fault)) {
      requests.push_back({3, Raw(t), Raw(f), barInput});
      return;
    }
    const Fixed4 pairs[5][2] = {{s.moisture, s.enthalpy},
                                {s.airTemp, s.enthalpy},
                                {s.airTemp, s.humidity},
                                {s.airTemp, s.moisture},
                                {s.airTemp, s.wetBulb}};
    requests.push_back({type, pairs[type - 1][0], pairs[type - 1][1], barInput});
  }
};

// Each kernel's results against the extended path: every state the fast path vouches for equal
// field for field. `fallbacks`: how many the scalar kernel left to the extended path (a vector
// kernel, whose lanes take as many Newton steps as the slowest of them, may settle a few
// differently).
void Compare(const std::vector<Request>& requests, const char* what, std::size_t& fallbacks) {
  std::vector<fast::Case> cases;
  std::vector<State> extended(requests.size());
  std::vector<bool> extendedOk(requests.size());
  for (std::size_t i = 0; i < requests.size(); ++i) {
    const Request& q = requests[i];
    CalcFault fault;
    extendedOk[i] =
        TryCalculateExtended(q.inputType, q.first, q.second, q.barInput, extended[i], fault);
    // The pressure as the calculation stores it (a refused one: any).
    const std::int64_t p = extended[i].pressure.raw > 0 ? extended[i].pressure.raw : 1013250000;
    cases.push_back({q.first.raw, q.second.raw, p, q.inputType});
  }
  std::vector<fast::Kernel> kernels = {fast::Kernel::Scalar, fast::Kernel::Sse2};
  if (fast::FastestKernel() == fast::Kernel::Avx2) kernels.push_back(fast::Kernel::Avx2);
  for (fast::Kernel kernel : kernels) {
    std::vector<fast::Result> results(cases.size());
    fast::CalculateMany(cases.data(), cases.size(), results.data(), kernel);
    std::size_t left = 0, refused = 0;
    for (std::size_t i = 0; i < cases.size(); ++i) {
      const fast::Result& r = results[i];
      if (!r.ok) {
        ++left;
        refused += !extendedOk[i];
        continue;
      }
      const State& e = extended[i];
      const Request& q = requests[i];
      ASSERT_TRUE(extendedOk[i]) << q.inputType << ";" << q.first.raw << ";" << q.second.raw << ";"
                                 << q.barInput.raw;
      const std::int64_t got[] = {r.airTemp, r.moisture, r.enthalpy,    r.humidity,
                                  r.wetBulb, r.dewPoint, r.satPressure, r.vapourPressure};
      const std::int64_t want[] = {e.airTemp.raw,     e.moisture.raw,      e.enthalpy.raw,
                                   e.humidity.raw,    e.wetBulb.raw,       e.dewPoint.raw,
                                   e.satPressure.raw, e.vapourPressure.raw};
      for (int k = 0; k < 8; ++k)
        ASSERT_EQ(got[k], want[k])
            << "field " << k << " of " << q.inputType << ";" << q.first.raw << ";" << q.second.raw
            << ";" << q.barInput.raw << " (kernel " << static_cast<int>(kernel) << ")";
      ASSERT_EQ(r.hasDewPoint, e.hasDewPoint);
      ASSERT_FALSE(e.fog);
    }
    if (kernel == fast::Kernel::Scalar) fallbacks = left;
    std::printf(
        "%s, kernel %d: %zu cases, %zu to the extended path (%.4f %%), %zu of them refused\n", what,
        static_cast<int>(kernel), cases.size(), left, 100.0 * left / cases.size(), refused);
  }
}

// The states of the comparison with the reference library: t −5…30 °C, F 10…95 %, 90–105 kPa,
// entries of two decimals, each input type.
TEST(AshraeFast, OrdinaryStatesAsTheExtendedPath) {
  InitFloatingPoint();
  std::mt19937_64 rng(28);
  std::uniform_real_distribution<double> t(-5, 30), f(10, 95), p(90000, 105000);
  for (int type = 1; type <= 5; ++type) {
    Cases cases;
    for (int i = 0; i < (type == 3 ? 300000 : 60000); ++i)
      cases.Add(type, std::round(t(rng) * 100) / 100, std::round(f(rng) * 100) / 100,
                std::round(p(rng)));
    const std::string what = "ordinary, type " + std::to_string(type);
    std::size_t fallbacks = 0;
    Compare(cases.requests, what.c_str(), fallbacks);
    // The fast path leaves only the rare case near a tie to the extended path.
    EXPECT_LT(fallbacks, cases.requests.size() / 1000) << type;
  }
}

// Every range of the model: −100…100 °C, dry and saturated air, the switches near 0 °C, the
// two-root band of the wet bulb, pressures from 1 to 200 kPa and in mmHg, entries of four decimals.
TEST(AshraeFast, ExtremeStatesAsTheExtendedPath) {
  InitFloatingPoint();
  std::mt19937_64 rng(29);
  std::uniform_real_distribution<double> unit(0, 1);
  Cases cases;
  for (int i = 0; i < 400000; ++i) {
    const double r = unit(rng);
    double t = r < 0.1   ? -0.05 + 0.1 * unit(rng)
               : r < 0.2 ? 10 * unit(rng)
               : r < 0.3 ? -100 + 40 * unit(rng)
                         : -100 + 200 * unit(rng);
    const double choice = unit(rng);
    double f = choice < 0.05  ? 0
               : choice < 0.1 ? 100
               : choice < 0.3 ? 5 * unit(rng)
                              : 100 * unit(rng);
    double p = unit(rng) < 0.05 ? 450 + 400 * unit(rng)
                                : std::exp(std::log(1000) + std::log(200.0) * unit(rng));
    cases.Add(1 + i % 5, std::round(t * 10000) / 10000, std::round(f * 10000) / 10000,
              std::round(p * 10000) / 10000);
  }
  std::size_t fallbacks = 0;
  Compare(cases.requests, "extreme", fallbacks);
}

// The plane alone (the diagram's lines): every value but the wet bulb and dew point as the whole
// calculation gives it, and every refusal, the wet bulb below −100 °C at 10 kPa among them, by
// both paths; fog as it is.
TEST(AshraeFast, PlaneAsTheWholeCalculation) {
  InitFloatingPoint();
  std::mt19937_64 rng(30);
  std::uniform_real_distribution<double> unit(0, 1);
  int refused = 0, fog = 0;
  for (int i = 0; i < 60000; ++i) {
    const int type = 1 + i % 5;
    const double t = -100 + 200 * unit(rng);
    const double bar = i % 7 == 0 ? 10000 : 60000 + 50000 * unit(rng);
    // Pairs across the saturation curve: d and I up to beyond it.
    const double d = 30 * unit(rng) * unit(rng), I = 1.006 * t + 2.5 * d * (0.5 + unit(rng));
    const double pair[5][2] = {
        {d, I}, {t, I}, {t, 100 * unit(rng)}, {t, d}, {t, t - 5 * unit(rng)}};
    const Fixed4 a = Raw(std::round(pair[type - 1][0] * 100) / 100);
    const Fixed4 b = Raw(std::round(pair[type - 1][1] * 100) / 100);
    for (const bool allowFog : {false, true}) {
      for (const auto calculate : {TryCalculate, TryCalculateExtended}) {
        State all, plane;
        CalcFault allFault, planeFault;
        const bool allOk = calculate(type, a, b, Raw(bar), all, allFault, allowFog, Values::All);
        const bool planeOk =
            calculate(type, a, b, Raw(bar), plane, planeFault, allowFog, Values::Plane);
        ASSERT_EQ(allOk, planeOk) << type << ";" << a.raw << ";" << b.raw << ";" << bar;
        if (!allOk) {
          ASSERT_EQ(allFault.message, planeFault.message);
          refused += allFault.message == kModelWetBulbRangeMessage;
          continue;
        }
        fog += all.fog;
        EXPECT_EQ(plane.airTemp, all.airTemp);
        EXPECT_EQ(plane.moisture, all.moisture);
        EXPECT_EQ(plane.enthalpy, all.enthalpy);
        EXPECT_EQ(plane.humidity, all.humidity);
        EXPECT_EQ(plane.satPressure, all.satPressure);
        EXPECT_EQ(plane.vapourPressure, all.vapourPressure);
        EXPECT_EQ(plane.fog, all.fog);
        if (all.fog) {
          EXPECT_EQ(plane.wetBulb, all.wetBulb);
          EXPECT_EQ(plane.dewPoint, all.dewPoint);
        } else {
          EXPECT_EQ(plane.wetBulb, type == 5 ? all.wetBulb : Fixed4{});
          EXPECT_FALSE(plane.hasDewPoint);
        }
      }
    }
  }
  EXPECT_GT(refused, 0) << "no wet bulb below the range";
  EXPECT_GT(fog, 0);
}

// TryCalculateMany gives what TryCalculate gives, refusals included.
TEST(AshraeFast, ManyAsOneByOne) {
  InitFloatingPoint();
  std::vector<Request> requests = {
      {3, Raw(20), Raw(50), Raw(101325)},   {3, Raw(35), Raw(60), Raw(101325)},
      {5, Raw(20), Raw(25), Raw(101325)},   {1, Raw(40), Raw(40), Raw(101325)},
      {6, Raw(20), Raw(50), Raw(101325)},   {3, Raw(20), Raw(50), Raw(0)},
      {4, Raw(-26), Raw(0.2813), Raw(760)}, {2, Raw(21.375), Raw(21.50325), Raw(101325)},
      {3, Raw(5), Raw(35), Raw(101325)}};
  std::vector<Outcome> outcomes(requests.size());
  TryCalculateMany(requests.data(), requests.size(), outcomes.data());
  for (std::size_t i = 0; i < requests.size(); ++i) {
    const Request& q = requests[i];
    State s;
    CalcFault fault;
    const bool ok = TryCalculate(q.inputType, q.first, q.second, q.barInput, s, fault);
    ASSERT_EQ(outcomes[i].ok, ok) << i;
    if (!ok) {
      EXPECT_EQ(outcomes[i].fault.message, fault.message) << i;
      continue;
    }
    EXPECT_EQ(outcomes[i].state.wetBulb, s.wetBulb) << i;
    EXPECT_EQ(outcomes[i].state.dewPoint, s.dewPoint) << i;
    EXPECT_EQ(outcomes[i].state.moisture, s.moisture) << i;
    EXPECT_EQ(outcomes[i].state.vapourPressure, s.vapourPressure) << i;
  }
}

}  // namespace
}  // namespace idcalc::ashrae
