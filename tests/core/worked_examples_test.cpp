// The worked examples of the calculation, every result to the last digit.
#include <gtest/gtest.h>

#include "tests/core/fresh_state.h"

namespace idcalc {
namespace {

struct Example {
  int type;
  const char *first, *second, *pressure;
  const char *k, *ps, *t, *d, *i, *f, *wetBulb, *dewPoint;
};

// clang-format off
const Example kExamples[] = {
    {1, "7.3", "40", "101325",  "1",      "2515.784",  "21.3625", "7.3",     "40",      "46.6465", "13.8214", "9.4325"},
    {1, "10", "50", "99000",    "0.977",  "3112.3054", "24.4379", "10",      "50",      "51.4153", "17.4036", "13.2818"},
    {2, "20", "40", "101325",   "1",      "2337.5681", "20",      "7.847",   "40",      "53.9178", "13.8214", "10.2081"},
    {2, "2", "8", "101325",     "1",      "709.46",    "2",       "2.3926",  "8",       "54.6394", "-0.7576", "-3.6089"},
    {2, "-5", "0", "745",       "0.9802", "397.6012",  "-5",      "2.0173",  "0",       "82.2499", "-4.703",  "-4.3789"},
    {3, "20", "50", "101325",   "1",      "2337.5681", "20",      "7.2702",  "38.5372", "50",      "13.299",  "9.3902"},
    {3, "25", "60", "99000",    "0.977",  "3341.7136", "25",      "12.5821", "57.1598", "60",      "19.8158", "18.084"},
    {4, "20", "7.3", "101325",  "1",      "2337.5681", "20",      "7.3",     "38.6128", "50.2028", "13.326",  "9.4325"},
    {4, "15", "5", "760",       "1",      "1720.7625", "15",      "5",       "27.71",   "46.8819", "9.197",   "3.0808"},
    {4, "35", "15", "745",      "0.9802", "5857.1257", "35",      "15",      "73.62",   "40.6559", "23.6917", "20.0356"},
    {5, "20", "14", "101325",   "1",      "2337.5681", "20",      "8.0442",  "40.5",    "55.2555", "14",      "10.4877"},
    {5, "25", "18", "99000",    "0.977",  "3341.7136", "25",      "10.426",  "51.67",   "49.8911", "18",      "13.8858"},
    {5, "-5", "-6", "101325",   "1",      "401.0916",  "-5",      "1.0618",  "-2.38",   "42.9822", "-6",      "-7.0233"},
};
// clang-format on

class WorkedExample : public FreshState, public ::testing::WithParamInterface<Example> {};

TEST_P(WorkedExample, EveryResultToTheLastDigit) {
  const Example& e = GetParam();
  Run(e.type, e.first, e.second, e.pressure);
  EXPECT_EQ(Text(airState.pressureFactor), e.k);
  EXPECT_EQ(Text(airState.satPressure), e.ps);
  EXPECT_EQ(Text(airState.airTemp), e.t);
  EXPECT_EQ(Text(airState.moisture), e.d);
  EXPECT_EQ(Text(airState.enthalpy), e.i);
  EXPECT_EQ(Text(airState.humidity), e.f);
  EXPECT_EQ(Text(airState.wetBulb), e.wetBulb);
  EXPECT_EQ(Text(airState.dewPoint), e.dewPoint);
}

INSTANTIATE_TEST_SUITE_P(Table, WorkedExample, ::testing::ValuesIn(kExamples),
                         [](const ::testing::TestParamInfo<Example>& info) {
                           return "Type" + std::to_string(info.param.type) + "_" +
                                  std::to_string(info.index);
                         });

struct Drift {
  int type;
  const char *first, *second, *restored;
};

class RestoredEntry : public FreshState, public ::testing::WithParamInterface<Drift> {};

// At 103000 Pa (factor 1.0165) reducing and restoring moves an entered temperature in its fourth
// decimal; the entry shown is the restored one.
TEST_P(RestoredEntry, CanDriftInTheLastDecimalAboveFactorOne) {
  const Drift& d = GetParam();
  Run(d.type, d.first, d.second, "103000");
  EXPECT_EQ(Text(airState.pressureFactor), "1.0165");
  EXPECT_EQ(Text(airState.airTemp), d.restored);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RestoredEntry,
    ::testing::Values(Drift{3, "2.11", "50", "2.1101"}, Drift{3, "7.71", "50", "7.7099"},
                      Drift{2, "1.42", "10", "1.4201"}, Drift{5, "11.24", "8", "11.2401"}),
    [](const ::testing::TestParamInfo<Drift>& info) {
      return "Type" + std::to_string(info.param.type) + "_" + std::to_string(info.index);
    });

using TypicalCalculation = FreshState;

// The road of a typical calculation: type 3, 25 °C, 60 %, 99000 Pa.
TEST_F(TypicalCalculation, ReportAndLinesAsShown) {
  const CalcResult r = Run(3, "25", "60", "99000");
  EXPECT_EQ(r.report.view(),
            "ТЕМПЕРАТУРА ВОЗДУХА, °C,            t= 25\r"
            "ВЛАГОСОДЕРЖАНИЕ , г/кГ,              d= 12.5821\r"
            "ЭНТАЛЬПИЯ, кДж/кГ,                       I=  57.1598\r"
            "ОТНОСИТЕЛЬНАЯ ВЛАЖНОСТЬ,%,      F= 60\r");
  EXPECT_EQ(airState.reportText.view(), r.report.view());
  EXPECT_EQ(r.wetBulb.text.view(), "ТЕМПЕРАТУРА МОКРОГО ТЕРМОМЕТРА,°C,          t=  19.8158");
  EXPECT_EQ(r.wetBulb.colour, LineColour::Navy);
  EXPECT_EQ(r.dewPoint.text.view(), "ТЕМПЕРАТУРА ТОЧКИ РОСЫ,°C,          t=  18.084");
  EXPECT_EQ(r.dewPoint.colour, LineColour::Navy);
}

TEST_F(TypicalCalculation, NumbersUseTheLocaleSeparator) {
  SetDecimalSeparator(",");
  const CalcResult r = Run(3, "25", "60", "99000");
  EXPECT_NE(r.report.view().find("d= 12,5821\r"), std::string_view::npos);
  EXPECT_EQ(r.dewPoint.text.view(), "ТЕМПЕРАТУРА ТОЧКИ РОСЫ,°C,          t=  18,084");
  EXPECT_THROW(Run(3, "25.5", "60", "99000"), CalcError);
}

}  // namespace
}  // namespace idcalc
