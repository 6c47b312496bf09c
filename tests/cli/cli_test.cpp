// idcalc-cli end to end: output forms, exit statuses, batch streaming and hostile bytes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Outcome {
  int status;
  std::string out, err;
};

std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

std::string Slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs the tool with these arguments and standard input, in the C locale unless told otherwise.
Outcome RunCli(const std::vector<std::string>& args, const std::string& input = "",
               const std::string& locale = "C") {
  // Tests run in parallel processes: each gets files of its own.
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const auto dir = std::filesystem::path(::testing::TempDir()) /
                   ("idcalc_cli_" + std::string(test->name()) + "_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const auto in = dir / "in", out = dir / "out", err = dir / "err";
  std::ofstream(in, std::ios::binary) << input;
  std::string command = "LC_ALL=" + locale + " " + Quote(IDCALC_CLI);
  for (const auto& a : args) command.append(" ").append(Quote(a));
  command.append(" <").append(Quote(in)).append(" >").append(Quote(out));
  command.append(" 2>").append(Quote(err));
  const int raw = std::system(command.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Slurp(out), Slurp(err)};
}

TEST(Cli, PrintsTheReportAndLinesAsTheWindowShowsThem) {
  const Outcome o = RunCli({"3", "25", "60", "99000"});
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.out,
            "ТЕМПЕРАТУРА ВОЗДУХА, °C,            t= 25\n"
            "ВЛАГОСОДЕРЖАНИЕ , г/кГ,              d= 12.5821\n"
            "ЭНТАЛЬПИЯ, кДж/кГ,                       I=  57.1598\n"
            "ОТНОСИТЕЛЬНАЯ ВЛАЖНОСТЬ,%,      F= 60\n"
            "ТЕМПЕРАТУРА МОКРОГО ТЕРМОМЕТРА,°C,          t=  19.8158\n"
            "ТЕМПЕРАТУРА ТОЧКИ РОСЫ,°C,          t=  18.084\n");
  EXPECT_EQ(o.err, "");
}

TEST(Cli, NegativeValuesAreNotOptions) {
  const Outcome o = RunCli({"5", "-5", "-6", "101325"});
  EXPECT_EQ(o.status, 0);
  EXPECT_NE(o.out.find("ТЕМПЕРАТУРА МОКРОГО ТЕРМОМЕТРА < 0 !!!\n"), std::string::npos);
}

TEST(Cli, JsonHoldsEveryFieldAsAnExactNumber) {
  const Outcome o = RunCli({"--json", "2", "-5", "0", "745"});
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.out.rfind("{\"inputType\":2,\"barInput\":745,\"pressure\":99324.89,", 0), 0u)
      << o.out;
  for (const char* piece :
       {"\"pressureFactor\":0.9802,", "\"airTemp\":-5,", "\"moisture\":2.0173,",
        "\"satPressure\":397.6012,", "\"wetBulbColor\":\"maroon\"", "\"dewPointColor\":\"maroon\"",
        "I=  0\\rОТНОСИТЕЛЬНАЯ", "\"wetBulbLine\":\"ТЕМПЕРАТУРА МОКРОГО ТЕРМОМЕТРА < 0 !!!\""})
    EXPECT_NE(o.out.find(piece), std::string::npos) << piece;
  EXPECT_EQ(o.out.back(), '\n');
}

TEST(Cli, CalculationErrorExitsOneWithTheErrorBoxText) {
  Outcome o = RunCli({"3", "20", "0", "101325"});
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(o.out, "");
  EXPECT_EQ(o.err, "Floating point division by zero.\n");

  o = RunCli({"--json", "1", "abc", "1", "1"});
  EXPECT_EQ(o.status, 1);
  EXPECT_NE(o.out.find("\"error\":\"'abc' is not a valid floating point value.\""),
            std::string::npos);
  EXPECT_EQ(o.out.find("wetBulbLine"), std::string::npos);
}

TEST(Cli, BadUsageExitsTwo) {
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{},
                                             {"3", "25", "60"},
                                             {"6", "25", "60", "99000"},
                                             {"--frobnicate", "3", "25", "60", "99000"},
                                             {"--batch", "3"},
                                             {"--decimal-separator"}}) {
    const Outcome o = RunCli(args);
    EXPECT_EQ(o.status, 2) << args.size();
    EXPECT_NE(o.err.find("Usage:"), std::string::npos);
  }
  const Outcome help = RunCli({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("5   air temperature t, °C       wet-bulb temperature"),
            std::string::npos);
}

TEST(Cli, SeparatorFromTheOptionOrTheLocale) {
  Outcome o = RunCli({"--decimal-separator", ",", "4", "20", "7,3", "101325"});
  EXPECT_EQ(o.status, 0);
  EXPECT_NE(o.out.find("I=  38,6128\n"), std::string::npos);
  o = RunCli({"--json", "--decimal-separator", ",", "4", "20", "7,3", "101325"});
  EXPECT_NE(o.out.find("\"enthalpy\":38.6128,"), std::string::npos);  // JSON numbers keep "."
  EXPECT_NE(o.out.find("I=  38,6128\\r"), std::string::npos);

  if (RunCli({"1", "1", "1", "101325"}, "", "ru_RU.UTF-8").err.empty() &&
      std::system("locale -a 2>/dev/null | grep -qi '^ru_RU.utf'") == 0) {
    o = RunCli({"4", "20", "7,3", "101325"}, "", "ru_RU.UTF-8");
    EXPECT_NE(o.out.find("I=  38,6128\n"), std::string::npos);
  }
}

TEST(Cli, BatchRunsEveryLineAndReportsFailuresInPlace) {
  const Outcome o = RunCli({"--batch", "--decimal-separator", "."},
                           "3;25;60;99000\r\n"
                           "\n"
                           "3;20;0;101325\n"
                           "3;25;60\n"
                           "3;25;60;99000;1\n"
                           "9;1;1;1\n"
                           " 3;1;1;1\n"
                           "1;7.3;40;101325");  // no final line feed
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(o.out,
            "25;12.5821;57.1598;60;19.8158;18.084\n"
            "error: Floating point division by zero.\n"
            "error: expected four fields: TYPE;FIRST;SECOND;PRESSURE\n"
            "error: expected four fields: TYPE;FIRST;SECOND;PRESSURE\n"
            "error: TYPE must be one of 1 to 5\n"
            "error: TYPE must be one of 1 to 5\n"
            "21.3625;7.3;40;46.6465;13.8214;9.4325\n");
}

TEST(Cli, BatchCasesStartFromAFreshState) {
  const Outcome o = RunCli({"--batch", "--json"}, "4;25;12.5821;99000\n3;25;60;abc\n");
  const std::string second = o.out.substr(o.out.find('\n') + 1);
  EXPECT_EQ(second.rfind("{\"inputType\":3,\"barInput\":0,\"pressure\":0,", 0), 0u) << second;
  EXPECT_NE(second.find("\"airTempRed\":0,"), std::string::npos);
  EXPECT_NE(second.find("\"report\":\"\",\"error\":\"'abc' is not"), std::string::npos);
}

TEST(Cli, BatchJsonStaysValidUtf8WhateverBytesArrive) {
  const Outcome o = RunCli({"--batch", "--json"}, std::string("1;\"\\\x01\xff\xe2\x82;1;1\n") +
                                                      "1;\xd0\xb6\xed\xa0\x80;1;1\n");
  EXPECT_EQ(o.status, 1);
  EXPECT_NE(o.out.find("\"error\":\"'\\\"\\\\\\u0001\xEF\xBF\xBD\xEF\xBF\xBD' is not"),
            std::string::npos)
      << o.out;
  // A surrogate encoded in UTF-8 is ill-formed: one replacement per byte.
  EXPECT_NE(o.out.find("'\xd0\xb6\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD' is not"), std::string::npos)
      << o.out;
}

}  // namespace
