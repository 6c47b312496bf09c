// idcalc-cli end to end: output forms, exit statuses, batch streaming and hostile bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/cli/run_cli.h"

namespace {

using idcalc::test::Outcome;
using idcalc::test::RunCli;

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
  Outcome o = RunCli({"3", "20", "50", "0.55"});  // a factor of 0
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(o.out, "");
  EXPECT_EQ(o.err, "Floating point division by zero.\n");

  o = RunCli({"--json", "1", "abc", "1", "1"});
  EXPECT_EQ(o.status, 1);
  EXPECT_NE(o.out.find("\"error\":\"'abc' is not a valid floating point value.\""),
            std::string::npos);
  EXPECT_EQ(o.out.find("wetBulbLine"), std::string::npos);
}

struct Usage {
  std::vector<std::string> args;
  std::string problem;  // the first line of standard error, naming what is wrong
};

class BadUsage : public ::testing::TestWithParam<Usage> {};

TEST_P(BadUsage, ExitsTwoNamingTheProblemBeforeTheUsage) {
  const Outcome o = RunCli(GetParam().args);
  EXPECT_EQ(o.status, 2);
  EXPECT_EQ(o.err.substr(0, o.err.find('\n')), "idcalc-cli: " + GetParam().problem);
  EXPECT_NE(o.err.find("\nUsage: idcalc-cli"), std::string::npos);
  EXPECT_EQ(o.out, "");
}

const Usage kBadUsages[] = {
    {{}, "TYPE missing"},
    {{"3"}, "FIRST missing"},
    {{"3", "25", "60"}, "PRESSURE missing"},
    {{"3", "25", "60", "99000", "1"}, "unexpected argument '1'"},
    {{"6", "25", "60", "99000"}, "TYPE must be one of 1 to 5"},
    {{"--bogus", "3", "25", "60", "99000"}, "unknown option --bogus"},
    {{"--batch", "3"}, "--batch reads its cases from standard input, not from '3'"},
    {{"--decimal-separator"}, "--decimal-separator needs a character"},
    {{"--decimal-separator="}, "--decimal-separator needs a character"},
    {{"--jobs", "x", "--batch"},
     "--jobs needs a number of threads from 0 (every core) to 1024, not 'x'"},
    {{"--jobs"}, "--jobs needs a number of threads (0: every core)"},
    {{"--model", "bad", "3", "25", "60", "99000"}, "--model needs tables or ashrae, not 'bad'"},
    {{"--model"}, "--model needs tables or ashrae"},
    {{"--chain", "x.json", "--model", "ashrae"}, "--model does not apply to --chain"},
    // A separator that is part of a number or of the batch syntax is refused, named.
    {{"--decimal-separator", "5", "--batch"}, "--decimal-separator cannot be '5': a digit"},
    {{"--decimal-separator", "-", "--batch"}, "--decimal-separator cannot be '-': a sign"},
    {{"--decimal-separator", "+", "--batch"}, "--decimal-separator cannot be '+': a sign"},
    {{"--decimal-separator", "e", "--batch"},
     "--decimal-separator cannot be 'e': the exponent letter"},
    {{"--decimal-separator", "E", "--batch"},
     "--decimal-separator cannot be 'E': the exponent letter"},
    {{"--decimal-separator", ";", "--batch"},
     "--decimal-separator cannot be ';': the batch field separator"},
    {{"--decimal-separator", " ", "--batch"}, "--decimal-separator cannot be ' ': a blank"},
    {{"--decimal-separator", "\u00a0", "--batch"}, "--decimal-separator cannot be U+00A0: a blank"},
    {{"--decimal-separator", "\t", "--batch"},
     "--decimal-separator cannot be U+0009: a control character"},
    {{"--decimal-separator", ",,", "--batch"},
     "--decimal-separator cannot be ',,': not one UTF-8 character"},
    {{"--decimal-separator", "\xff", "--batch"},
     "--decimal-separator cannot be '\\xff': not one UTF-8 character"},
    {{"--decimal-separator", "\u200b", "--batch"},
     "--decimal-separator cannot be U+200B: a format character"},
    {{"--decimal-separator", "\ufeff", "--batch"},
     "--decimal-separator cannot be U+FEFF: a format character"},
    {{"--decimal-separator", "\u202e", "--batch"},
     "--decimal-separator cannot be U+202E: a format character"},
    {{"--decimal-separator", "\u0301", "--batch"},
     "--decimal-separator cannot be U+0301: a combining character"},
    {{"--decimal-separator", "\u2003", "--batch"}, "--decimal-separator cannot be U+2003: a blank"},
    {{"3", "25", "60", "99000", "\x1b[31m"}, "unexpected argument '\\x1b[31m'"},
    {{"--bogus\u202e", "3"}, "unknown option --bogus\\u202e"},
};

// Named after the problem, its words run together: "TYPE missing" gives TYPEMissing_0.
std::string UsageName(const ::testing::TestParamInfo<Usage>& info) {
  std::string name;
  bool wordStart = true;
  for (const char c : info.param.problem) {
    const bool alnum = std::isalnum(static_cast<unsigned char>(c)) != 0;
    if (alnum && name.size() < 48)
      name += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    wordStart = !alnum;
  }
  return name + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Table, BadUsage, ::testing::ValuesIn(kBadUsages), UsageName);

TEST(Cli, HelpAndVersion) {
  for (const char* help : {"--help", "-h"}) {
    const Outcome o = RunCli({help});
    EXPECT_EQ(o.status, 0);
    EXPECT_NE(o.out.find("5   air temperature t, °C       wet-bulb temperature"),
              std::string::npos);
    EXPECT_EQ(o.err, "");
  }
  const Outcome v = RunCli({"--version"});
  EXPECT_EQ(v.status, 0);
  EXPECT_EQ(v.out, "idcalc-cli " IDCALC_VERSION "\n");
}

TEST(Cli, TypeWithBlanksAroundIsReadAsNumbersAre) {
  const Outcome o = RunCli({" 3 ", "25", "60", "99000"});
  EXPECT_EQ(o.status, 0);
  EXPECT_NE(o.out.find("d= 12.5821\n"), std::string::npos);
  EXPECT_EQ(RunCli({"\t3", "25", "60", "99000"}).status, 2);  // a tab is no blank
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

TEST(Cli, BatchGivesOneLinePerLineAndNamesFailingLinesOnStandardError) {
  const std::string input =
      "3;25;60;99000\r\n"
      "\n"
      "3;20;50;0.55\n"
      "3;25;60\n"
      "3;25;60;99000;1\n"
      "9;1;1;1\n"
      " 3 ;25;60;99000\n"
      "\r\n"
      "1;7.3;40;101325";  // no final line feed
  const std::string results =
      "25;12.5821;57.1598;60;19.8158;18.084\n"
      "\n"
      "error: Floating point division by zero.\n"
      "error: expected four fields: TYPE;FIRST;SECOND;PRESSURE\n"
      "error: expected four fields: TYPE;FIRST;SECOND;PRESSURE\n"
      "error: TYPE must be one of 1 to 5\n"
      "25;12.5821;57.1598;60;19.8158;18.084\n"
      "\n"
      "21.3625;7.3;40;46.6465;13.8214;9.4325\n";
  const std::string named =
      "line 3: Floating point division by zero.\n"
      "line 4: expected four fields: TYPE;FIRST;SECOND;PRESSURE\n"
      "line 5: expected four fields: TYPE;FIRST;SECOND;PRESSURE\n"
      "line 6: TYPE must be one of 1 to 5\n";
  for (const char* jobs : {"1", "3"}) {
    const Outcome o = RunCli({"--batch", "--decimal-separator", ".", "--jobs", jobs}, input);
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.out, results) << jobs;
    EXPECT_EQ(o.err, named) << jobs;
  }
  const Outcome json = RunCli({"--batch", "--json", "--decimal-separator", "."}, input);
  EXPECT_EQ(std::count(json.out.begin(), json.out.end(), '\n'), 9);
  EXPECT_NE(json.out.find("}\n\n{"), std::string::npos);  // the empty line stays empty
  EXPECT_EQ(json.err, named);
  EXPECT_EQ(RunCli({"--batch"}, "\n\n").out, "\n\n");
  // A UTF-8 byte-order mark (Windows editors write one) starts the input, not its first case:
  // that case failed as "TYPE must be one of 1 to 5". Anywhere else it is no blank.
  for (const char* jobs : {"1", "3"}) {
    const Outcome bom = RunCli({"--batch", "--decimal-separator", ".", "--jobs", jobs},
                               "\xEF\xBB\xBF"
                               "3;25;60;99000\r\n\xEF\xBB\xBF"
                               "3;25;60;99000\n");
    EXPECT_EQ(bom.out, "25;12.5821;57.1598;60;19.8158;18.084\nerror: TYPE must be one of 1 to 5\n")
        << jobs;
  }
  EXPECT_EQ(RunCli({"--batch"}, "\xEF\xBB\xBF").out, "");
}

// A failed case's JSON row has no numbers: every field null (never the zeros or entries a
// calculation left, which a yearly mean would take in), and nothing of the case before it.
TEST(Cli, BatchJsonFailuresAreNullInEveryNumber) {
  for (const char* model : {"tables", "ashrae"}) {
    const Outcome o = RunCli({"--batch", "--json", "--model", model},
                             "4;25;12.5821;99000\n3;25;60;abc\n3;500;50;101325\n");
    const std::string failures = o.out.substr(o.out.find('\n') + 1);
    EXPECT_EQ(failures.find(":0,"), std::string::npos) << failures;
    EXPECT_EQ(failures.find("25"), std::string::npos) << failures;
    EXPECT_EQ(std::count(failures.begin(), failures.end(), '\n'), 2);
    for (const char* key : {"\"moisture\":null,", "\"wetBulb\":null,", "\"dewPoint\":null,"}) {
      const std::size_t first = failures.find(key);
      EXPECT_NE(first, std::string::npos) << key;
      EXPECT_NE(failures.find(key, first + 1), std::string::npos) << key;
    }
    if (std::string_view(model) == "tables") {
      EXPECT_NE(failures.find("\"report\":\"\",\"error\":\"'abc' is not"), std::string::npos);
    }
  }
}

// --batch --csv: the header, each row's entries as given (quoted where CSV needs it), the
// results and the message; columns found by name; rows that are no case named on error.
TEST(Cli, BatchCsvHasAHeaderRow) {
  const std::string header = "type,first,second,pressure,t,d,I,F,wetBulb,dewPoint,error\n";
  const struct {
    std::vector<std::string> args;
    std::string in, out, err;
    int status;
  } cases[] = {
      {{},
       "type,first,second,pressure\n3,20,50,101325\n",
       header + "3,20,50,101325,20,7.2702,38.5372,50,13.299,9.3902,\n",
       "",
       0},
      {{"--model", "ashrae"},
       "hour,pressure,type,second,first\r\n7,101325,4,0,20\r\n8,101325,3,50,500\r\n\r\n",
       header + "4,20,0,101325,20,0,20.12,0,5.8364,,\n" +
           "3,500,50,101325,,,,,,,Температура воздуха вне диапазона от -100 до 100 °C.\n",
       "line 3: Температура воздуха вне диапазона от -100 до 100 °C.\n",
       1},
      {{},
       "type,first,second,pressure\n3,\"2,5\",50,101325\n3,1\n3,\"x\"y,1,1\n",
       header + "3,\"2,5\",50,101325,,,,,,,\"'2,5' is not a valid floating point value.\"\n" +
           "3,1,,,,,,,,,в строке мало полей или кавычка не на месте\n" +
           ",,,,,,,,,,в строке мало полей или кавычка не на месте\n",
       "line 2: '2,5' is not a valid floating point value.\n"
       "line 3: в строке мало полей или кавычка не на месте\n"
       "line 4: в строке мало полей или кавычка не на месте\n",
       1},
      {{},
       "t,d\n1,2\n",
       "",
       "line 1: в заголовке CSV нет столбца «type» (нужны type, first, second и pressure)\n",
       1},
      {{"--lang", "en"},
       "t,d\n1,2\n",
       "",
       "line 1: the CSV header has no column 'type' (it names type, first, second and pressure)\n",
       1},
      {{}, "", "", "", 0},
      // A spreadsheet's "CSV UTF-8" starts with a byte-order mark: the header was refused.
      {{},
       "\xEF\xBB\xBFtype,first,second,pressure\r\n3,20,50,101325\r\n",
       header + "3,20,50,101325,20,7.2702,38.5372,50,13.299,9.3902,\n",
       "",
       0},
      // A row past the limit is a failing row (it was left out of the output), a header past it
      // refuses the input (the next row was taken for the header).
      {{},
       "type,first,second,pressure\n3," + std::string(std::size_t{1} << 20, '1') + ",1,1\n" +
           "3,20,50,101325\n",
       header + ",,,,,,,,,,строка длиннее 1 МиБ\n" +
           "3,20,50,101325,20,7.2702,38.5372,50,13.299,9.3902,\n",
       "line 2: строка длиннее 1 МиБ\n",
       1},
      {{},
       std::string((std::size_t{1} << 20) + 1, 'x') + "\ntype,first,second,pressure\n3,20,50,1\n",
       "",
       "line 1: строка длиннее 1 МиБ\n",
       1},
      // Two columns of one name: the last one's entries were taken.
      {{},
       "type,first,type,second,pressure\n3,20,4,50,101325\n",
       "",
       "line 1: в заголовке CSV столбец «type» дважды\n",
       1},
      {{"--lang", "en"},
       "type,first,second,pressure,pressure\n3,20,50,101325,99000\n",
       "",
       "line 1: the CSV header names the column 'pressure' twice\n",
       1},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"--batch", "--csv"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Outcome o = RunCli(args, c.in);
    EXPECT_EQ(o.out, c.out) << c.in;
    EXPECT_EQ(o.err, c.err) << c.in;
    EXPECT_EQ(o.status, c.status) << c.in;
  }
  for (const std::vector<std::string>& usage : {std::vector<std::string>{"--csv"},
                                                {"--batch", "--csv", "--json"},
                                                {"--batch", "--csv", "--decimal-separator", ","},
                                                {"--batch", "--csv", "--jobs", "2"}})
    EXPECT_EQ(RunCli(usage, "").status, 2) << usage.back();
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

// Text from outside reaches a JSON reader as escapes wherever it would steer what shows it: a
// right-to-left override or an isolate in an entry (once written raw), in a single case and a
// batch's line alike.
TEST(Cli, JsonEscapesTheBidirectionalControlsOfTheInput) {
  for (const std::string entry : {"\u202eabc", "1\u2066", "\u200b5"}) {
    const Outcome single = RunCli({"--json", "3", entry, "60", "101325"});
    const Outcome batch = RunCli({"--batch", "--json"}, "3;" + entry + ";60;101325\n");
    for (const std::string& out : {single.out, batch.out}) {
      EXPECT_EQ(out.find("\xE2\x80"), std::string::npos) << out;
      EXPECT_TRUE(out.find("\\u202e") != std::string::npos ||
                  out.find("\\u2066") != std::string::npos ||
                  out.find("\\u200b") != std::string::npos)
          << out;
    }
  }
}

}  // namespace
