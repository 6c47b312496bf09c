// --zone in both tools: the chain's table with where each state lies, the zone drawn and in the
// diagram's JSON, the chain's own zones by name, and unknown zones as bad usage.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/cli/run_cli.h"

namespace {

using idcalc::test::Outcome;
using idcalc::test::RunCli;

const std::string kUnit = IDCALC_SOURCE_DIR "/examples/supply-unit.idchain.json";

TEST(ZoneCli, TheChainsTableSaysWhereEachStateLies) {
  const Outcome o = RunCli({"--chain", kUnit, "--zone", "gost-residential-cold"});
  EXPECT_EQ(o.status, 0);
  EXPECT_NE(o.out.find("; зона: ГОСТ 30494-2011, жилые помещения, холодный период\n"),
            std::string::npos)
      << o.out;
  // The supply at 20.2215 °С and 30.6891 % is in the optimal range, the heated air before the
  // steam (2.05 %) only in the permissible one, the outdoor air outside.
  EXPECT_NE(o.out.find("\nП           20.2215   4.4988    31.7635  30.6891    11.119    2.4246"
                       "                                  оптимальная\n"),
            std::string::npos);
  EXPECT_NE(o.out.find("  допустимая\n"), std::string::npos);
  EXPECT_NE(o.out.find("\nН               -26"), std::string::npos);
  const Outcome json = RunCli({"--chain", kUnit, "--zone", "gost-residential-cold", "--json"});
  EXPECT_NE(json.out.find("\"zone\":{\"key\":\"gost-residential-cold\","), std::string::npos);
  EXPECT_NE(json.out.find("\"beyondSaturation\":false,\"zone\":\"оптимальная\"}"),
            std::string::npos);
  // Without --zone the table is as it was.
  EXPECT_EQ(RunCli({"--chain", kUnit}).out.find("Зона"), std::string::npos);
}

TEST(ZoneCli, TheChainsOwnZoneByNameAndUnknownZonesAreBadUsage) {
  const auto dir = idcalc::test::TestFolder();
  const std::string path = (dir / "own.json").string();
  std::ofstream(path) << R"({"format":"idcalc-chain","version":2,"barInput":101325,"flow":10000,
    "zones":[{"name":"Офис","tMin":21,"tMax":23,"FMin":40,"FMax":55}],
    "states":[{"name":"A","inputType":3,"first":22,"second":45}]})";
  const Outcome own = RunCli({"--chain", path, "--zone", "Офис"});
  EXPECT_EQ(own.status, 0) << own.err;
  EXPECT_NE(own.out.find("в зоне\n"), std::string::npos) << own.out;
  const Outcome unknown = RunCli({"--chain", path, "--zone", "Склад"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_EQ(unknown.err,
            "idcalc-cli: --zone needs one of gost-residential-cold, gost-residential-warm, "
            "gost-public-cold, gost-public-warm, 'Офис', not 'Склад'\n");
  EXPECT_EQ(RunCli({"--zone", "gost-public-cold", "3", "20", "50", "101325"}).status, 2);
}

TEST(ZoneDiagram, IsDrawnNamedInTheLegendAndInTheChainsJson) {
  const auto dir = idcalc::test::TestFolder();
  const auto run = [&](std::vector<std::string> args) {
    return idcalc::test::RunToolAfter(IDCALC_DIAGRAM, "", args);
  };
  const std::string plain = (dir / "plain.svg").string(), zoned = (dir / "zoned.svg").string();
  ASSERT_EQ(run({"--chain", kUnit, plain}).status, 0);
  ASSERT_EQ(run({"--chain", kUnit, "--zone", "gost-residential-cold", zoned}).status, 0);
  const std::string svg = idcalc::test::Slurp(zoned);
  EXPECT_NE(svg, idcalc::test::Slurp(plain));
  EXPECT_NE(svg.find("Зона комфорта: ГОСТ 30494-2011, жилые помещения, холодный период"),
            std::string::npos);
  const std::string json = (dir / "zoned.json").string();
  ASSERT_EQ(run({"--chain", kUnit, "--zone", "gost-residential-cold", json}).status, 0);
  EXPECT_NE(idcalc::test::Slurp(json).find("\"zone\":{\"key\":\"gost-residential-cold\""),
            std::string::npos);
  // Without a chain the standard zones only; an unknown one is bad usage.
  EXPECT_EQ(run({"--zone", "gost-public-warm", (dir / "d.png").string(), "101325"}).status, 0);
  EXPECT_EQ(run({"--zone", "Офис", (dir / "d.png").string(), "101325"}).status, 2);
}

}  // namespace
