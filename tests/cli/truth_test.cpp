// No number without its truth, on every path: what no air has is refused by name (the window's
// request, the calculator of the diagram and the chains, a chain, the batch plain and JSON, its
// jobs, the tool, the C library), and a wet bulb or dew point the model does not mean is an empty
// field, null or NaN wherever a number or none is given.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cli/batch.h"
#include "core/calculation.h"
#include "core/calculator.h"
#include "core/errors.h"
#include "core/extended.h"
#include "core/number_text.h"
#include "lib/idcalc.h"
#include "process/calculate.h"
#include "tests/cli/run_cli.h"
#include "tests/process/chain_builders.h"

namespace idcalc {
namespace {

struct Refusal {
  const char* name;
  int type;
  const char *first, *second, *pressure;
  std::string_view message;
};

// The examples first: each was reported as a result.
const Refusal kRefusals[] = {
    {"PressureBelowZero", 3, "20", "50", "-101325", kModelPressureMessage},
    {"PressureZero", 4, "20", "5", "0", kModelPressureMessage},
    {"PressureWhoseFactorIsNegative", 3, "20", "50", "0.3", kPressureOutOfDiagramMessage},
    {"HumidityBelowZero", 3, "20", "-1", "101325", kModelHumidityNegativeMessage},
    {"WinterPsychrometerWithNegativeD", 5, "-10", "-11", "101325", kModelMoistureNegativeMessage},
    {"EnthalpyGivingNegativeD", 2, "20", "-1000", "101325", kModelMoistureNegativeMessage},
    {"WetBulbAboveTheAir", 5, "20", "20.0001", "101325", kModelWetBulbAboveTempMessage},
    {"MoistureBelowZeroWithEnthalpy", 1, "-0.0001", "20", "101325", kModelMoistureNegativeMessage},
    {"MoistureBelowZeroWithTemperature", 4, "20", "-1", "101325", kModelMoistureNegativeMessage},
    {"VapourAboveTheWholePressure", 3, "20", "5000", "101325", kModelVapourPressureMessage},
};

class TableModelRefuses : public ::testing::TestWithParam<Refusal> {
 protected:
  void SetUp() override {
    InitFloatingPoint();
    SetDecimalSeparator(".");
  }
  static std::string Line(const Refusal& c) {
    return std::to_string(c.type) + ";" + c.first + ";" + c.second + ";" + c.pressure;
  }
  static std::string Boxed(const Refusal& c) { return ErrorBoxText(c.message); }
};

TEST_P(TableModelRefuses, InTheWindowsRequestAndTheCalculator) {
  const Refusal& c = GetParam();
  airState = AirState{};
  try {
    RunCalculation(c.type, c.first, c.second, c.pressure);
    ADD_FAILURE() << "the window's request calculated it";
  } catch (const CalcError& e) {
    EXPECT_EQ(e.kind(), FaultKind::OutOfDiagram);
    EXPECT_EQ(e.message(), c.message);
  }
  // The diagram's and the chains' calculator, from the pair as typing it stores it.
  long double bar = 0;
  ASSERT_TRUE(TryTextToValue(c.pressure, ".", bar));
  Fixed4 barInput;
  Store(barInput, ScaleEntry(bar));
  CalcFault fault;
  EXPECT_FALSE(
      Calculator(barInput).FromPair(c.type, process::F4(c.first), process::F4(c.second), &fault));
  EXPECT_EQ(fault.message, c.message);
}

TEST_P(TableModelRefuses, InAChain) {
  const Refusal& c = GetParam();
  const process::Chain chain =
      process::MakeChain({process::GivenState("A", c.type, c.first, c.second)}, c.pressure);
  try {
    process::Calculate(chain);
    ADD_FAILURE() << "the chain calculated it";
  } catch (const Failure& e) {
    // A chain's pressure is the chain's own, refused before its states.
    const std::string expected =
        c.message == kModelPressureMessage || c.message == kPressureOutOfDiagramMessage
            ? "вне диапазона I-d диаграммы"
            : std::string(c.message);
    EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
  }
}

TEST_P(TableModelRefuses, InTheBatchPlainAndJson) {
  const Refusal& c = GetParam();
  for (const bool json : {false, true}) {
    cli::OutputBuffer out(-1, 0), err(-1, 0);
    EXPECT_FALSE(cli::ProcessBatchLine(Line(c), 7, json, out, err));
    EXPECT_EQ(err.view(), "line 7: " + Boxed(c) + "\n");
    const std::string_view o = out.view();
    if (json)
      EXPECT_NE(o.find("\"error\":\"" + Boxed(c) + "\"}"), std::string_view::npos) << o;
    else
      EXPECT_EQ(o, "error: " + Boxed(c) + "\n");
  }
}

TEST_P(TableModelRefuses, ByTheToolAndTheLibrary) {
  const Refusal& c = GetParam();
  const test::Outcome single =
      test::RunCli({"--", std::to_string(c.type), c.first, c.second, c.pressure});
  EXPECT_EQ(single.status, 1);
  EXPECT_EQ(single.err, Boxed(c) + "\n");
  const test::Outcome json =
      test::RunCli({"--json", "--", std::to_string(c.type), c.first, c.second, c.pressure});
  EXPECT_EQ(json.status, 1);
  EXPECT_NE(json.out.find("\"error\":\"" + Boxed(c) + "\"}"), std::string::npos) << json.out;

  // The library checks a pressure's range in its unit first, with a message of its own.
  idcalc_result r;
  EXPECT_NE(
      idcalc_calculate(IDCALC_MODEL_TABLES, IDCALC_RUSSIAN, c.type, std::strtod(c.first, nullptr),
                       std::strtod(c.second, nullptr), std::strtod(c.pressure, nullptr), &r),
      IDCALC_OK);
  ASSERT_NE(r.message, nullptr);
  if (c.message == kModelPressureMessage || c.message == kPressureOutOfDiagramMessage)
    EXPECT_TRUE(std::string(r.message).starts_with("Барометрическое давление")) << r.message;
  else
    EXPECT_EQ(std::string(r.message), Boxed(c));
  EXPECT_TRUE(std::isnan(r.t));
}

// Every refused line among good ones, on three jobs: the same lines as one job.
TEST(TableModelRefusals, ThreeJobsGiveOneJobsLines) {
  std::string input;
  for (int repeat = 0; repeat < 300; ++repeat)
    for (const Refusal& c : kRefusals)
      input += std::to_string(c.type) + ";" + c.first + ";" + c.second + ";" + c.pressure +
               "\n3;25;60;99000\n";
  const test::Outcome one = test::RunCli({"--batch", "--decimal-separator", "."}, input);
  const test::Outcome three =
      test::RunCli({"--batch", "--decimal-separator", ".", "--jobs", "3"}, input);
  EXPECT_EQ(one.status, 1);
  EXPECT_EQ(three.status, 1);
  EXPECT_EQ(three.out, one.out);
  EXPECT_EQ(three.err, one.err);
  EXPECT_NE(one.out.find("error: " + ErrorBoxText(kModelWetBulbAboveTempMessage)),
            std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Examples, TableModelRefuses, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// What a state gives of its wet bulb and dew point, where a number or none is given.
struct Marked {
  const char* name;
  const char* model;
  int type;
  const char *first, *second, *pressure;
  const char *wetBulb, *dewPoint;  // the batch's fields: "" where not given
};

const Marked kMarked[] = {
    // The example: a dew point of -6.4142 below 0 °C and above t = -10.
    {"DewPointAboveTheAirBelowZero", "tables", 3, "-10", "80", "101325", "", ""},
    // At saturation the tables' wet bulb, 20.0391, lies above t = 20.
    {"WetBulbAboveTheAirAtSaturation", "tables", 3, "20", "100", "101325", "", "19.9417"},
    {"BothBelowZero", "tables", 2, "2", "8", "101325", "", ""},
    {"DryAirHasNoDewPoint", "tables", 4, "20", "0", "101325", "5.3535", ""},
    {"ZeroHumidityIsDryAir", "tables", 3, "20", "0", "101325", "5.3535", ""},
    {"Ordinary", "tables", 3, "25", "60", "99000", "19.8158", "18.084"},
    {"PhysicalModelBelowZero", "ashrae", 3, "-10", "80", "101325", "-10.648", "-12.4896"},
    {"PhysicalModelDryAir", "ashrae", 4, "20", "0", "101325", "5.8364", ""},
};

class ImpossibleValues : public ::testing::TestWithParam<Marked> {
 protected:
  static std::vector<std::string> Args(const Marked& c) {
    return {"--model", c.model,   "--decimal-separator", ".", "--", std::to_string(c.type), c.first,
            c.second,  c.pressure};
  }
  static std::string Json(const char* field) { return *field == '\0' ? "null" : field; }
};

TEST_P(ImpossibleValues, AreEmptyInTheBatchNullInJsonNanInTheLibrary) {
  const Marked& c = GetParam();
  const std::string line =
      std::to_string(c.type) + ";" + c.first + ";" + c.second + ";" + c.pressure + "\n";
  for (const char* jobs : {"1", "3"}) {
    const test::Outcome batch = test::RunCli(
        {"--batch", "--model", c.model, "--decimal-separator", ".", "--jobs", jobs}, line);
    ASSERT_EQ(batch.status, 0) << batch.err;
    EXPECT_TRUE(batch.out.ends_with(std::string(";") + c.wetBulb + ";" + c.dewPoint + "\n"))
        << batch.out;
  }
  std::vector<std::string> json = Args(c);
  json.insert(json.begin(), "--json");
  const test::Outcome single = test::RunCli(json);
  ASSERT_EQ(single.status, 0) << single.err;
  EXPECT_NE(single.out.find(std::string("\"wetBulb\":") + Json(c.wetBulb) + ","), std::string::npos)
      << single.out;
  EXPECT_NE(single.out.find(std::string("\"dewPoint\":") + Json(c.dewPoint) + ","),
            std::string::npos)
      << single.out;
  const test::Outcome batchJson =
      test::RunCli({"--batch", "--json", "--model", c.model, "--decimal-separator", "."}, line);
  EXPECT_EQ(batchJson.out, single.out);

  idcalc_result r;
  ASSERT_EQ(
      idcalc_calculate(idcalc_model_by_name(c.model), 0, c.type, std::strtod(c.first, nullptr),
                       std::strtod(c.second, nullptr), std::strtod(c.pressure, nullptr), &r),
      IDCALC_OK);
  EXPECT_EQ(std::isnan(r.wet_bulb), *c.wetBulb == '\0');
  EXPECT_EQ(std::isnan(r.dew_point), *c.dewPoint == '\0');
  if (*c.wetBulb != '\0') {
    EXPECT_EQ(r.wet_bulb, std::strtod(c.wetBulb, nullptr));
  }
  if (*c.dewPoint != '\0') {
    EXPECT_EQ(r.dew_point, std::strtod(c.dewPoint, nullptr));
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, ImpossibleValues, ::testing::ValuesIn(kMarked),
                         [](const auto& info) { return std::string(info.param.name); });

// The one rule itself: a value below 0 °C from a model that gives none there, or above the air.
TEST(ImpossibleValueRule, GivesOnlyWhatTheModelMeans) {
  EXPECT_TRUE(Gives(Model::Tables, Fixed4{0}, Fixed4{0}));
  EXPECT_FALSE(Gives(Model::Tables, Fixed4{-1}, Fixed4{100000}));
  EXPECT_FALSE(Gives(Model::Tables, Fixed4{200001}, Fixed4{200000}));
  EXPECT_TRUE(Gives(Model::Tables, Fixed4{200000}, Fixed4{200000}));
  EXPECT_TRUE(Gives(Model::Ashrae, Fixed4{-100000}, Fixed4{-50000}));
  EXPECT_FALSE(Gives(Model::Ashrae, Fixed4{-40000}, Fixed4{-50000}));
  EXPECT_TRUE(SaysBelowZero(Model::Tables, Fixed4{-1}));
  EXPECT_FALSE(SaysBelowZero(Model::Ashrae, Fixed4{-1}));
}

}  // namespace
}  // namespace idcalc
