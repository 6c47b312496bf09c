// idcalc-diagram reads its options as idcalc-cli does: "--name=value", "--", --version, and a
// bad value is bad usage (status 2), whatever the option.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/cli/run_cli.h"

namespace {

using idcalc::test::Outcome;
using idcalc::test::RunToolAfter;
using idcalc::test::TestFolder;

Outcome RunDiagram(const std::vector<std::string>& args, const std::string& outTo = "") {
  return RunToolAfter(IDCALC_DIAGRAM, "", args, "", outTo);
}

TEST(DiagramOptions, TakeTheSyntaxOfIdcalcCli) {
  const std::string dir = TestFolder().string();
  const std::string chain = IDCALC_SOURCE_DIR "/examples/winter.idchain.json";
  struct Case {
    std::vector<std::string> args;
    std::string file;  // what the run must write
  };
  const Case cases[] = {
      {{"--size=300x200", dir + "/a.png", "101325"}, "a.png"},
      {{"--size", "300x200", "--decimal-separator=,", dir + "/b.svg", "3", "25", "60", "99000"},
       "b.svg"},
      {{"--chain=" + chain, dir + "/c.json"}, "c.json"},
      // The widest view there is, and the narrowest.
      {{"--view", "-100:100:1000", dir + "/e.png", "3", "20", "60", "101325"}, "e.png"},
      {{"--view", "10:10.1:0.01", dir + "/f.png", "101325"}, "f.png"},
      // After "--" a word that looks like an option is a file name.
      {{"--", dir + "/--d.json", "101325"}, "--d.json"},
  };
  for (const Case& c : cases) {
    const Outcome o = RunDiagram(c.args);
    EXPECT_EQ(o.status, 0) << c.file << ": " << o.err;
    EXPECT_TRUE(std::filesystem::exists(dir + "/" + c.file)) << c.file;
  }
  const Outcome v = RunDiagram({"--version"});
  EXPECT_EQ(v.status, 0);
  EXPECT_EQ(v.out, "idcalc-diagram " IDCALC_VERSION "\n");
}

TEST(DiagramOptions, ABadValueIsBadUsage) {
  const std::string kBadView =
      "--view needs TMIN:TMAX:DMAX with -100 <= TMIN < TMAX <= 100 (°C, at least 0.1 apart) and "
      "0.01 <= DMAX <= 1000 (g/kg), e.g. -20:10:4";
  struct Case {
    std::vector<std::string> args;
    std::string problem;
  };
  const Case cases[] = {
      {{"--size", "99999x1", "x.png", "101325"},
       "--size cannot be 99999x1: each side is 1 to 20000 pixels"},
      {{"--size=0x10", "x.png", "101325"}, "--size cannot be 0x10: each side is 1 to 20000 pixels"},
      {{"--size=big", "x.png", "101325"}, "--size needs WxH, e.g. 1600x1000"},
      {{"x.png", "101325", "--size"}, "--size needs WxH, e.g. 1600x1000"},
      {{"--chain=", "x.png"}, "--chain needs a chain file"},
      {{"--decimal-separator=\u200b", "x.png", "101325"},
       "--decimal-separator cannot be U+200B: a format character"},
      {{"--help=1"}, "unknown option --help=1"},
      {{"--bogus\x1b[2J", "x.png", "101325"}, "unknown option --bogus\\x1b[2J"},
      {{"x.png"}, "FILE and PRESSURE, or FILE, TYPE, FIRST, SECOND and PRESSURE"},
      // Views no diagram has: each once drew an empty frame with thousands of NaN warnings.
      {{"--view", "-1e300:1e300:1e300", "x.png", "3", "20", "60", "101325"}, kBadView},
      {{"--view", "-101:10:4", "x.png", "101325"}, kBadView},
      {{"--view", "-20:100.5:4", "x.png", "101325"}, kBadView},
      {{"--view", "10:10.01:4", "x.png", "101325"}, kBadView},
      {{"--view", "-20:10:0.001", "x.png", "101325"}, kBadView},
      {{"--view", "-20:10:1e9", "x.png", "101325"}, kBadView},
      {{"--view", "10:5:4", "x.png", "101325"}, kBadView},
      {{"--view", "nan:5:4", "x.png", "101325"}, kBadView},
  };
  for (const Case& c : cases) {
    const Outcome o = RunDiagram(c.args);
    EXPECT_EQ(o.status, 2) << c.problem;
    EXPECT_EQ(o.err.substr(0, o.err.find('\n')), "idcalc-diagram: " + c.problem);
  }
}

TEST(DiagramOptions, HelpAndVersionToAFullDiskFail) {
  for (const char* option : {"--help", "-h", "--version"}) {
    const Outcome o = RunDiagram({option}, "/dev/full");
    EXPECT_EQ(o.status, 3) << option;
    EXPECT_EQ(o.err, "idcalc-diagram: write failed: No space left on device\n") << option;
  }
}

}  // namespace
