// --altitude in both tools: the pressure of the standard atmosphere at a height in place of
// PRESSURE, alone, with a chain, and refused where it has no place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/run_cli.h"

namespace {

using idcalc::test::Outcome;
using idcalc::test::RunCli;

// 101325·(1 − 2.25577e−5·1500)^5.2559 = 84555.9323 Pa.
const std::string k1500 = "84555.9323";

TEST(AltitudeCli, AloneItPrintsThePressureAndInPlaceOfPressureItIsThatPressure) {
  Outcome o = RunCli({"--altitude", "1500"});
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.out, k1500 + "\n");
  EXPECT_EQ(RunCli({"--altitude", "1500", "--json"}).out, "{\"pressure\":" + k1500 + "}\n");
  // The locale's separator both ways; and a height below the sea.
  EXPECT_EQ(RunCli({"--decimal-separator", ",", "--altitude", "0,5"}).out, "101318,9935\n");
  EXPECT_EQ(RunCli({"--altitude", "-430"}).out, "106598.4256\n");
  // A case at the height is the case at its pressure, in either model.
  for (const char* model : {"tables", "ashrae"}) {
    const Outcome high =
        RunCli({"--model", model, "--json", "--altitude", "1500", "3", "20", "50"});
    const Outcome typed = RunCli({"--model", model, "--json", "3", "20", "50", k1500});
    EXPECT_EQ(high.status, 0) << high.err;
    EXPECT_EQ(high.out, typed.out);
    EXPECT_NE(high.out.find("\"barInput\":" + k1500 + ","), std::string::npos);
  }
}

TEST(AltitudeCli, AChainIsCalculatedAtTheHeightsPressure) {
  const std::string chain = IDCALC_SOURCE_DIR "/examples/supply-unit.idchain.json";
  const Outcome o = RunCli({"--chain", chain, "--altitude", "1500"});
  EXPECT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(o.out.rfind("Цепочка процессов: P = " + k1500 + " Па; G = 10000 кГ/ч; По формулам", 0),
            0u)
      << o.out;
  // Where the chain does not calculate at that pressure, the file and the state are named.
  const std::string winter = IDCALC_SOURCE_DIR "/examples/winter.idchain.json";
  const Outcome refused = RunCli({"--chain", winter, "--altitude", "1000"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err, "idcalc-cli: Файл «" + winter +
                             "» при давлении по высоте: Состояние «Н»: Температура вне диапазона "
                             "I-d диаграммы\n");
}

TEST(AltitudeCli, BadHeightsAndPlacesAreBadUsage) {
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"--altitude", "11000.0001"},
                                             {"--altitude", "-501"},
                                             {"--altitude", "high"},
                                             {"--altitude"},
                                             {"--altitude", "1500", "3", "20"},
                                             {"--altitude", "1500", "3", "20", "50", "101325"},
                                             {"--batch", "--altitude", "1500"}}) {
    const Outcome o = RunCli(args);
    EXPECT_EQ(o.status, 2) << args.back();
    EXPECT_NE(o.err.find("Usage:"), std::string::npos);
  }
  EXPECT_EQ(
      RunCli({"--altitude", "12000"})
          .err.rfind(
              "idcalc-cli: --altitude needs a height in metres from -500 to 11000, not '12000'\n",
              0),
      0u);
}

TEST(AltitudeDiagram, DrawsAtTheHeightsPressureAloneWithAStateAndWithAChain) {
  const auto dir = idcalc::test::TestFolder();
  const auto run = [&](std::vector<std::string> args) {
    return idcalc::test::RunToolAfter(IDCALC_DIAGRAM, "", args);
  };
  const std::string high = (dir / "high.json").string(), typed = (dir / "typed.json").string();
  ASSERT_EQ(run({"--altitude", "1500", high, "3", "20", "50"}).status, 0);
  ASSERT_EQ(run({typed, "3", "20", "50", k1500}).status, 0);
  EXPECT_EQ(idcalc::test::Slurp(high), idcalc::test::Slurp(typed));
  ASSERT_EQ(run({"--altitude", "1500", high}).status, 0);
  ASSERT_EQ(run({typed, k1500}).status, 0);
  EXPECT_EQ(idcalc::test::Slurp(high), idcalc::test::Slurp(typed));
  const std::string chain = IDCALC_SOURCE_DIR "/examples/supply-unit.idchain.json";
  ASSERT_EQ(run({"--chain", chain, "--altitude", "1500", high}).status, 0);
  EXPECT_NE(idcalc::test::Slurp(high).find("\"barInput\":" + k1500 + ","), std::string::npos);
  EXPECT_EQ(run({"--altitude", "1500", high, "3", "20", "50", k1500}).status, 2);
  EXPECT_EQ(run({"--altitude", "99999", high}).status, 2);
}

}  // namespace
