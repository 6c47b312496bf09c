// The C API: models, units said by options, the values a model cannot mean, strides, threads at
// once, arguments, and the caller's floating-point environment, which a call must neither depend
// on nor change.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "lib/idcalc.h"

namespace {

struct Cases {
  std::vector<int> pair;
  std::vector<double> first, second, pressure;
};

// A mix of every pair and of failing cases.
Cases Mix(std::size_t n) {
  Cases c;
  for (std::size_t i = 0; i < n; ++i) {
    c.pair.push_back(static_cast<int>(i % 8));  // 0 and 7 fail
    c.first.push_back(i % 5 == 0 ? 8.5 : -5.0 + static_cast<double>(i % 400) / 10);
    c.second.push_back(static_cast<double>(i % 97) / 1.5);
    c.pressure.push_back(i % 3 == 0 ? 1013.25 : 99000.5);  // hPa, refused
  }
  return c;
}

std::vector<idcalc_result> CalculateAll(const Cases& c, int model = IDCALC_MODEL_TABLES,
                                        unsigned options = 0) {
  std::vector<idcalc_result> r(c.pair.size());
  idcalc_calculate_array(model, options, r.size(), c.pair.data(), 1, c.first.data(), 1,
                         c.second.data(), 1, c.pressure.data(), 1, r.data());
  return r;
}

std::uint64_t Bits(double v) {
  std::uint64_t u;
  std::memcpy(&u, &v, sizeof u);
  return u;
}

bool Same(const idcalc_result& a, const idcalc_result& b) {
  const double* x[] = {&a.t,
                       &a.d,
                       &a.I,
                       &a.F,
                       &a.wet_bulb,
                       &a.dew_point,
                       &a.vapour_pressure,
                       &a.density,
                       &a.specific_volume,
                       &a.absolute_humidity};
  const double* y[] = {&b.t,
                       &b.d,
                       &b.I,
                       &b.F,
                       &b.wet_bulb,
                       &b.dew_point,
                       &b.vapour_pressure,
                       &b.density,
                       &b.specific_volume,
                       &b.absolute_humidity};
  for (int i = 0; i < 10; ++i)
    if (Bits(*x[i]) != Bits(*y[i])) return false;
  return a.fault == b.fault && a.flags == b.flags && a.message == b.message;
}

// The binary64 nearest to the four-decimal value v with its point moved k places left.
double Shifted(double v, int k) {
  char text[64];
  std::snprintf(text, sizeof text, "%.4fe-%d", v, k);
  return std::strtod(text, nullptr);
}

idcalc_result One(int model, unsigned options, int pair, double first, double second,
                  double pressure) {
  idcalc_result r;
  idcalc_calculate(model, options, pair, first, second, pressure, &r);
  return r;
}

TEST(CApi, ModelsByNameAndNumberThePhysicalOneTheDefault) {
  EXPECT_STREQ(idcalc_version(), "2.0.0");
  EXPECT_EQ(IDCALC_MODEL_DEFAULT, IDCALC_MODEL_ASHRAE);
  EXPECT_EQ(idcalc_model_by_name("tables"), IDCALC_MODEL_TABLES);
  EXPECT_EQ(idcalc_model_by_name("ashrae"), IDCALC_MODEL_ASHRAE);
  EXPECT_EQ(idcalc_model_by_name("Tables"), -1);
  EXPECT_EQ(idcalc_model_by_name(nullptr), -1);
  const idcalc_result r = One(IDCALC_MODEL_DEFAULT, 0, IDCALC_PAIR_T_RH, 25, 50, 101325);
  EXPECT_EQ(r.fault, IDCALC_OK);
  EXPECT_EQ(r.message, nullptr);
  EXPECT_EQ(r.d, 9.881);  // the physical model's, where the tables give 9.7095
  EXPECT_EQ(One(IDCALC_MODEL_TABLES, 0, 3, 25, 50, 101325).d, 9.7095);
  const idcalc_result none = One(7, 0, 3, 25, 50, 101325);
  EXPECT_EQ(none.fault, IDCALC_FAULT_MODEL);
  EXPECT_TRUE(std::isnan(none.t) && std::isnan(none.density));
  for (const idcalc_result& failed : CalculateAll(Mix(10), -1))
    EXPECT_EQ(failed.fault, IDCALC_FAULT_MODEL);
}

// Units are said: the pressure's unit by an option, each unit with its range; F and d as
// fractions on request, in and out, read as the texts with the point moved.
TEST(CApi, UnitsAreSaidNeverGuessed) {
  struct Case {
    unsigned options;
    double pressure;
    int fault;
  } const cases[] = {
      {0, 101325, IDCALC_OK},
      {0, 1013.25, IDCALC_FAULT_PRESSURE_RANGE_PA},  // hPa
      {0, 101.325, IDCALC_FAULT_PRESSURE_RANGE_PA},  // kPa
      {0, 760, IDCALC_FAULT_PRESSURE_RANGE_PA},      // mmHg without the option
      {0, 9999.999, IDCALC_FAULT_PRESSURE_RANGE_PA},
      {0, 10000, IDCALC_OK},
      {0, 1e7, IDCALC_OK},
      {0, 1.0000001e7, IDCALC_FAULT_PRESSURE_RANGE_PA},
      {IDCALC_PRESSURE_MMHG, 760, IDCALC_OK},
      {IDCALC_PRESSURE_MMHG, 75, IDCALC_OK},
      {IDCALC_PRESSURE_MMHG, 74.99, IDCALC_FAULT_PRESSURE_RANGE_MMHG},
      {IDCALC_PRESSURE_MMHG, 1125.01, IDCALC_FAULT_PRESSURE_RANGE_MMHG},
      {IDCALC_PRESSURE_MMHG, 101325, IDCALC_FAULT_PRESSURE_RANGE_MMHG},
      {IDCALC_PRESSURE_MMHG, NAN, IDCALC_FAULT_CONVERSION},  // the entry first
  };
  for (const int model : {IDCALC_MODEL_ASHRAE, IDCALC_MODEL_TABLES})
    for (const Case& c : cases) {
      const idcalc_result r = One(model, c.options, 3, 20, 50, c.pressure);
      // The tables end before the lowest pressures; what they refuse there is theirs.
      if (model == IDCALC_MODEL_TABLES && c.fault == IDCALC_OK)
        EXPECT_TRUE(r.fault < IDCALC_FAULT_MODEL) << c.pressure;
      else
        EXPECT_EQ(r.fault, c.fault) << model << " " << c.pressure;
      if (c.fault == IDCALC_FAULT_PRESSURE_RANGE_PA) {
        EXPECT_NE(std::strstr(r.message, " Pa"), nullptr) << r.message;
      }
      if (c.fault == IDCALC_FAULT_PRESSURE_RANGE_MMHG) {
        EXPECT_NE(std::strstr(r.message, "mmHg"), nullptr) << r.message;
      }
    }
  // 760 mmHg is 760 × 133.322 = 101324.72 Pa, as the tools read a value below 1200.
  EXPECT_TRUE(Same(One(IDCALC_MODEL_DEFAULT, IDCALC_PRESSURE_MMHG, 3, 20, 50, 760),
                   One(IDCALC_MODEL_DEFAULT, 0, 3, 20, 50, 101324.72)));

  struct Fraction {
    int pair;
    double first, second;  // in the options' units
    double percentFirst, percentSecond;
  } const fractions[] = {
      {IDCALC_PAIR_T_RH, 25, 0.456, 25, 45.6},   // 0.456 × 100 is 45.60000000000001
      {IDCALC_PAIR_T_RH, 25, 0.0057, 25, 0.57},  // and 0.0057 × 100 is 0.5700000000000001
      {IDCALC_PAIR_T_D, 25, 0.0123, 25, 12.3},  {IDCALC_PAIR_D_H, 0.0081, 40, 8.1, 40},
      {IDCALC_PAIR_D_H, 1e-05, 40, 0.01, 40},
  };
  const unsigned both = IDCALC_RH_FRACTION | IDCALC_KG_PER_KG;
  for (const int model : {IDCALC_MODEL_ASHRAE, IDCALC_MODEL_TABLES})
    for (const Fraction& f : fractions) {
      const idcalc_result fr = One(model, both, f.pair, f.first, f.second, 101325);
      const idcalc_result pc = One(model, 0, f.pair, f.percentFirst, f.percentSecond, 101325);
      ASSERT_EQ(fr.fault, IDCALC_OK) << f.first << " " << f.second;
      EXPECT_EQ(Bits(fr.I), Bits(pc.I));
      EXPECT_EQ(Bits(fr.dew_point), Bits(pc.dew_point));
      // Each the binary64 nearest to the decimal with the point moved.
      EXPECT_EQ(fr.F, Shifted(pc.F, 2));
      EXPECT_EQ(fr.d, Shifted(pc.d, 3));
    }
}

// A wet bulb or dew point the model cannot mean is NaN with a flag of its own; dry air's missing
// dew point has its flag too.
TEST(CApi, ValuesTheModelCannotMeanAreNaNWithTheirFlag) {
  struct Case {
    int model, pair;
    double first, second;
    unsigned flags;
  } const cases[] = {
      {IDCALC_MODEL_TABLES, 3, 20, 50, 0},
      {IDCALC_MODEL_TABLES, 3, -10, 80, IDCALC_NO_WET_BULB | IDCALC_NO_DEW_POINT},  // below 0
      {IDCALC_MODEL_TABLES, 3, 8, 30, IDCALC_NO_DEW_POINT},
      // (10 °C with a wet bulb of -5 °C the tables refuse: their d would be below 0.)
      {IDCALC_MODEL_TABLES, 5, 2, -1, IDCALC_NO_WET_BULB | IDCALC_NO_DEW_POINT},
      {IDCALC_MODEL_ASHRAE, 3, -10, 80, 0},  // the frost point and the ice bulb
      {IDCALC_MODEL_ASHRAE, 4, 20, 0, IDCALC_DRY_AIR},
  };
  for (const Case& c : cases) {
    const idcalc_result r = One(c.model, 0, c.pair, c.first, c.second, 101325);
    ASSERT_EQ(r.fault, IDCALC_OK);
    EXPECT_EQ(r.flags, c.flags) << c.model << " " << c.first << " " << c.second;
    EXPECT_EQ(std::isnan(r.wet_bulb), (c.flags & IDCALC_NO_WET_BULB) != 0);
    EXPECT_EQ(std::isnan(r.dew_point), (c.flags & (IDCALC_NO_DEW_POINT | IDCALC_DRY_AIR)) != 0);
    EXPECT_FALSE(std::isnan(r.d) || std::isnan(r.density));
  }
}

// (t, dew point): the state of the model's saturated d at the dew point.
TEST(CApi, TheDewPointPairIsTheSaturatedMoistureAtIt) {
  for (const int model : {IDCALC_MODEL_ASHRAE, IDCALC_MODEL_TABLES})
    for (const double dewPoint : {2.5, 10.0, 18.3}) {
      const idcalc_result saturated = One(model, 0, IDCALC_PAIR_T_RH, dewPoint, 100, 99000);
      const idcalc_result state = One(model, 0, IDCALC_PAIR_T_TDP, 25, dewPoint, 99000);
      ASSERT_EQ(state.fault, IDCALC_OK);
      EXPECT_TRUE(Same(state, One(model, 0, IDCALC_PAIR_T_D, 25, saturated.d, 99000)));
      // The tables' own dew point steps with their bands, off their saturation curve.
      if (model == IDCALC_MODEL_ASHRAE) {
        EXPECT_NEAR(state.dew_point, dewPoint, 0.0002);
      }
    }
  // At t itself, and at the coldest, where d's rounding reaches past saturation: saturated.
  EXPECT_EQ(One(IDCALC_MODEL_DEFAULT, 0, IDCALC_PAIR_T_TDP, -40, -40, 101325).F, 100);
  EXPECT_EQ(One(IDCALC_MODEL_DEFAULT, 0, IDCALC_PAIR_T_TDP, 20, 20, 101325).F, 100);
  EXPECT_EQ(One(IDCALC_MODEL_DEFAULT, 0, IDCALC_PAIR_T_TDP, 20, 20.0001, 101325).fault,
            IDCALC_FAULT_DEW_POINT_ABOVE_TEMP);
  EXPECT_EQ(One(IDCALC_MODEL_TABLES, 0, IDCALC_PAIR_T_TDP, 20, 30, 101325).fault,
            IDCALC_FAULT_DEW_POINT_ABOVE_TEMP);
}

// The further properties by the Handbook's relations, at 20 °C and 10 g/kg at 101325 Pa:
// v = 0.287042 · 293.15 · (1 + 1.607858 · 0.01) / 101.325 = 0.84381265 m³/kg.
TEST(CApi, FurtherPropertiesByTheHandbook) {
  const idcalc_result r = One(IDCALC_MODEL_ASHRAE, 0, IDCALC_PAIR_T_D, 20, 10, 101325);
  EXPECT_NEAR(r.specific_volume, 0.84381265, 1e-8);
  EXPECT_NEAR(r.density, 1.01 / 0.84381265, 1e-8);
  EXPECT_NEAR(r.absolute_humidity, 10 / 0.84381265, 1e-7);
  EXPECT_NEAR(r.vapour_pressure, 101325 * 0.01 / 0.631945, 1e-6);
  // The vapour pressure over the saturation pressure is F (to the rounding of d).
  const idcalc_result s = One(IDCALC_MODEL_ASHRAE, 0, IDCALC_PAIR_T_RH, 20, 50, 101325);
  EXPECT_NEAR(s.vapour_pressure / One(IDCALC_MODEL_DEFAULT, 0, 3, 20, 100, 101325).vapour_pressure,
              0.5, 1e-4);
}

TEST(CApi, ArgumentsAndMessages) {
  // A NULL result, unknown options, NULL arrays: argument errors, never a crash.
  EXPECT_EQ(idcalc_calculate(IDCALC_MODEL_DEFAULT, 0, 3, 20, 50, 101325, nullptr),
            IDCALC_FAULT_ARGUMENT);
  EXPECT_EQ(One(IDCALC_MODEL_DEFAULT, 1u << 20, 3, 20, 50, 101325).fault, IDCALC_FAULT_ARGUMENT);
  const int pair = 3;
  const double v = 50;
  idcalc_result r[2];
  EXPECT_EQ(idcalc_calculate_array(0, 0, 2, &pair, 0, &v, 0, &v, 0, &v, 0, nullptr), SIZE_MAX);
  EXPECT_EQ(idcalc_calculate_array(0, 0, 2, nullptr, 0, &v, 0, &v, 0, &v, 0, r), SIZE_MAX);
  EXPECT_EQ(idcalc_calculate_array(0, 1u << 9, 2, &pair, 0, &v, 0, &v, 0, &v, 0, r), SIZE_MAX);
  EXPECT_EQ(r[1].fault, IDCALC_FAULT_ARGUMENT);
  EXPECT_EQ(
      idcalc_calculate_array(0, 0, 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr), 0u);

  // English by default, Russian (the batch's texts) on request; the conversion names its text.
  struct Message {
    unsigned options;
    int pair;
    double first;
    const char* text;
  } const messages[] = {
      {0, 3, 200, "Temperature outside the range of the I-d diagram."},
      {IDCALC_RUSSIAN, 3, 200, "Температура вне диапазона I-d диаграммы."},
      {0, 9, 20, "The input pair must be one of 1 to 6."},
      {0, 3, -INFINITY, "'-inf' is not a valid floating point value."},
      {IDCALC_RUSSIAN, 3, NAN, "'nan' is not a valid floating point value."},
  };
  for (const Message& m : messages)
    EXPECT_STREQ(One(IDCALC_MODEL_TABLES, m.options, m.pair, m.first, 50, 101325).message, m.text);
  for (int code = 1; code <= IDCALC_FAULT_LAST; ++code) {
    ASSERT_NE(idcalc_fault_text(code, 0), nullptr);
    ASSERT_NE(idcalc_fault_text(code, 1), nullptr);
  }
  EXPECT_EQ(idcalc_fault_text(IDCALC_FAULT_LAST + 1, 0), nullptr);
  EXPECT_EQ(idcalc_fault_text(-1, 0), nullptr);
  EXPECT_STREQ(idcalc_fault_text(IDCALC_FAULT_CONVERSION, 0),
               "'%1' is not a valid floating point value");
}

TEST(CApi, ArraysEqualSingleCasesWithAnyStrides) {
  const Cases c = Mix(3000);
  const std::vector<idcalc_result> all = CalculateAll(c);
  std::size_t failed = 0;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const idcalc_result one =
        One(IDCALC_MODEL_TABLES, 0, c.pair[i], c.first[i], c.second[i], c.pressure[i]);
    ASSERT_TRUE(Same(one, all[i])) << i;
    failed += one.fault != IDCALC_OK;
    EXPECT_EQ(one.fault == IDCALC_OK, one.message == nullptr);
  }
  EXPECT_GT(failed, 3000u / 8 * 2);
  EXPECT_LT(failed, 3000u);
  // Every other case, with the pair and the pressure held (stride 0).
  std::vector<idcalc_result> strided(1000);
  const std::size_t count =
      idcalc_calculate_array(IDCALC_MODEL_TABLES, 0, strided.size(), &c.pair[3], 0, c.first.data(),
                             2, c.second.data(), 2, &c.pressure[1], 0, strided.data());
  std::size_t expectedFailures = 0;
  for (std::size_t i = 0; i < strided.size(); ++i) {
    const idcalc_result one =
        One(IDCALC_MODEL_TABLES, 0, c.pair[3], c.first[2 * i], c.second[2 * i], c.pressure[1]);
    ASSERT_TRUE(Same(one, strided[i])) << i;
    expectedFailures += one.fault != IDCALC_OK;
  }
  EXPECT_EQ(count, expectedFailures);
}

TEST(CApi, ThreadsAtOnceGiveWhatOneGives) {
  const Cases c = Mix(20000);
  for (const int model : {IDCALC_MODEL_TABLES, IDCALC_MODEL_ASHRAE}) {
    const std::vector<idcalc_result> expected = CalculateAll(c, model);
    std::vector<std::vector<idcalc_result>> got(6);
    std::vector<std::thread> threads;
    for (auto& g : got) threads.emplace_back([&c, &g, model] { g = CalculateAll(c, model); });
    for (std::thread& t : threads) t.join();
    for (const auto& g : got)
      for (std::size_t i = 0; i < g.size(); ++i) ASSERT_TRUE(Same(g[i], expected[i])) << i;
  }
}

TEST(CApi, TheCallersFloatingPointEnvironmentNeitherMattersNorChanges) {
  const Cases c = Mix(2000);
  const std::vector<idcalc_result> expected = CalculateAll(c);
  // x87 at double precision rounding towards zero, its division-by-zero flag raised (masked);
  // SSE rounding down, its division-by-zero flag raised.
  const unsigned short x87 = 0x0E7F;
  const unsigned sse = 0x3F80 | 0x4;
  unsigned short x87After, statusBefore, statusAfter;
  unsigned sseAfter, sseBefore;
  __asm__ volatile("stmxcsr %0" : "=m"(sseBefore));
  __asm__ volatile("fldcw %0" : : "m"(x87));
  __asm__ volatile("fld1\n\tfldz\n\tfdivrp\n\tfstp %%st(0)" : : : "st");  // 1 / 0
  __asm__ volatile("fnstsw %0" : "=m"(statusBefore));
  __asm__ volatile("ldmxcsr %0" : : "m"(sse));
  const std::vector<idcalc_result> got = CalculateAll(c);
  idcalc_result single;
  idcalc_calculate(IDCALC_MODEL_ASHRAE, 0, 9, 0, 0, 0, &single);  // a failure, too
  __asm__ volatile("fnstcw %0" : "=m"(x87After));
  __asm__ volatile("fnstsw %0" : "=m"(statusAfter));
  __asm__ volatile("stmxcsr %0" : "=m"(sseAfter));
  const unsigned short x87Default = 0x037F;
  __asm__ volatile("fnclex\n\tfldcw %0" : : "m"(x87Default));
  __asm__ volatile("ldmxcsr %0" : : "m"(sseBefore));
  EXPECT_EQ(x87After, x87);
  ASSERT_EQ(statusBefore & 0x4, 0x4);
  EXPECT_EQ(statusAfter & 0x3F, statusBefore & 0x3F);  // the caller's flags, none of the library's
  EXPECT_EQ(sseAfter, sse);
  for (std::size_t i = 0; i < got.size(); ++i) ASSERT_TRUE(Same(got[i], expected[i])) << i;
}

TEST(CApi, TheDiagramAsJson) {
  for (const int model : {IDCALC_MODEL_ASHRAE, IDCALC_MODEL_TABLES}) {
    char* json = idcalc_diagram_json(model, 0, 101325);
    ASSERT_NE(json, nullptr);
    const std::string text(json);
    idcalc_free(json);
    EXPECT_EQ(text.front(), '{');
    EXPECT_NE(text.find("\"family\":\"isotherm\""), std::string::npos);
    EXPECT_NE(
        text.find(model == IDCALC_MODEL_ASHRAE ? "\"model\":\"ashrae\"" : "\"model\":\"tables\""),
        std::string::npos);
  }
  EXPECT_EQ(idcalc_diagram_json(IDCALC_MODEL_ASHRAE, 0, 1013.25), nullptr);  // hPa
  char* mmHg = idcalc_diagram_json(IDCALC_MODEL_ASHRAE, IDCALC_PRESSURE_MMHG, 760);
  ASSERT_NE(mmHg, nullptr);
  EXPECT_NE(std::string(mmHg).find("\"barInput\":760"), std::string::npos);
  idcalc_free(mmHg);
  EXPECT_EQ(idcalc_diagram_json(5, 0, 101325), nullptr);
  idcalc_free(nullptr);
}

}  // namespace
