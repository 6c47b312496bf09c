// idcalc-cli --model ashrae end to end: the report and lines, JSON with its fields, refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/run_cli.h"

namespace {

using idcalc::test::Outcome;
using idcalc::test::RunCli;

struct Single {
  const char* name;
  std::vector<std::string> args;
  std::string out;
};

class AshraeSingle : public ::testing::TestWithParam<Single> {};

TEST_P(AshraeSingle, PrintsTheStateOfThePhysicalModel) {
  std::vector<std::string> args = {"--model", "ashrae"};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  const Outcome o = RunCli(args);
  EXPECT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(o.out, GetParam().out);
  EXPECT_EQ(o.err, "");
}

// Moscow's winter design state (beyond the tables, d 0.2813 g/kg by the Handbook's formulas),
// the same with the comma separator, and dry air, which has no dew point. The JSON holds every
// field of the state: dewPoint null for dry air.
const Single kSingles[] = {
    {"Winter",
     {"3", "-26", "80", "101325"},
     "ТЕМПЕРАТУРА ВОЗДУХА, °C,            t= -26\n"
     "ВЛАГОСОДЕРЖАНИЕ , г/кГ,              d= 0.2813\n"
     "ЭНТАЛЬПИЯ, кДж/кГ,                       I=  -25.4662\n"
     "ОТНОСИТЕЛЬНАЯ ВЛАЖНОСТЬ,%,      F= 80\n"
     "ТЕМПЕРАТУРА МОКРОГО ТЕРМОМЕТРА,°C,          t=  -26.1804\n"
     "ТЕМПЕРАТУРА ТОЧКИ РОСЫ,°C,          t=  -28.1963\n"},
    {"WinterComma",
     {"--decimal-separator", ",", "3", "-26", "80", "101325"},
     "ТЕМПЕРАТУРА ВОЗДУХА, °C,            t= -26\n"
     "ВЛАГОСОДЕРЖАНИЕ , г/кГ,              d= 0,2813\n"
     "ЭНТАЛЬПИЯ, кДж/кГ,                       I=  -25,4662\n"
     "ОТНОСИТЕЛЬНАЯ ВЛАЖНОСТЬ,%,      F= 80\n"
     "ТЕМПЕРАТУРА МОКРОГО ТЕРМОМЕТРА,°C,          t=  -26,1804\n"
     "ТЕМПЕРАТУРА ТОЧКИ РОСЫ,°C,          t=  -28,1963\n"},
    {"DryAir",
     {"4", "20", "0", "101325"},
     "ТЕМПЕРАТУРА ВОЗДУХА, °C,            t= 20\n"
     "ВЛАГОСОДЕРЖАНИЕ , г/кГ,              d= 0\n"
     "ЭНТАЛЬПИЯ, кДж/кГ,                       I=  20.12\n"
     "ОТНОСИТЕЛЬНАЯ ВЛАЖНОСТЬ,%,      F= 0\n"
     "ТЕМПЕРАТУРА МОКРОГО ТЕРМОМЕТРА,°C,          t=  5.8364\n"
     "ТОЧКИ РОСЫ НЕТ: ВОЗДУХ СУХОЙ (d = 0)\n"},
    {"WinterJson",
     {"--json", "3", "-26", "80", "101325"},
     "{\"inputType\":3,\"model\":\"ashrae\",\"barInput\":101325,\"pressure\":101325,"
     "\"airTemp\":-26,\"moisture\":0.2813,\"enthalpy\":-25.4662,\"humidity\":80,"
     "\"wetBulb\":-26.1804,\"dewPoint\":-28.1963,\"satPressure\":57.2497,"
     "\"vapourPressure\":45.7998,"
     "\"report\":\"ТЕМПЕРАТУРА ВОЗДУХА, °C,            t= -26\\r"
     "ВЛАГОСОДЕРЖАНИЕ , г/кГ,              d= 0.2813\\r"
     "ЭНТАЛЬПИЯ, кДж/кГ,                       I=  -25.4662\\r"
     "ОТНОСИТЕЛЬНАЯ ВЛАЖНОСТЬ,%,      F= 80\\r\","
     "\"wetBulbLine\":\"ТЕМПЕРАТУРА МОКРОГО ТЕРМОМЕТРА,°C,          t=  -26.1804\","
     "\"wetBulbColor\":\"navy\","
     "\"dewPointLine\":\"ТЕМПЕРАТУРА ТОЧКИ РОСЫ,°C,          t=  -28.1963\","
     "\"dewPointColor\":\"navy\"}\n"},
    {"DryAirJson",
     {"--json", "3", "20", "0", "760"},
     "{\"inputType\":3,\"model\":\"ashrae\",\"barInput\":760,\"pressure\":101324.72,"
     "\"airTemp\":20,\"moisture\":0,\"enthalpy\":20.12,\"humidity\":0,\"wetBulb\":5.8363,"
     "\"dewPoint\":null,\"satPressure\":2338.8037,\"vapourPressure\":0,"
     "\"report\":\"ТЕМПЕРАТУРА ВОЗДУХА, °C,            t= 20\\r"
     "ВЛАГОСОДЕРЖАНИЕ , г/кГ,              d= 0\\r"
     "ЭНТАЛЬПИЯ, кДж/кГ,                       I=  20.12\\r"
     "ОТНОСИТЕЛЬНАЯ ВЛАЖНОСТЬ,%,      F= 0\\r\","
     "\"wetBulbLine\":\"ТЕМПЕРАТУРА МОКРОГО ТЕРМОМЕТРА,°C,          t=  5.8363\","
     "\"wetBulbColor\":\"navy\","
     "\"dewPointLine\":\"ТОЧКИ РОСЫ НЕТ: ВОЗДУХ СУХОЙ (d = 0)\",\"dewPointColor\":\"maroon\"}\n"},
};

INSTANTIATE_TEST_SUITE_P(Cli, AshraeSingle, ::testing::ValuesIn(kSingles),
                         [](const auto& info) { return std::string(info.param.name); });

struct Refusal {
  const char* name;
  std::vector<std::string> args;
  std::string message;  // as the error box shows it
};

class AshraeRefusal : public ::testing::TestWithParam<Refusal> {};

// A refusal exits 1 with its Russian message on standard error, and with --json as the object's
// "error"; a text that does not convert is refused as the table model refuses it.
TEST_P(AshraeRefusal, ExitsOneWithTheMessage) {
  std::vector<std::string> args = {"--model", "ashrae"};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  Outcome o = RunCli(args);
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(o.out, "");
  EXPECT_EQ(o.err, GetParam().message + "\n");

  args.insert(args.begin(), "--json");
  o = RunCli(args);
  EXPECT_EQ(o.status, 1);
  // A failure has the keys of a result, each null.
  EXPECT_EQ(o.out,
            "{\"inputType\":" + GetParam().args[0] +
                ",\"model\":\"ashrae\",\"barInput\":null,\"pressure\":null,\"airTemp\":null,"
                "\"moisture\":null,\"enthalpy\":null,\"humidity\":null,\"wetBulb\":null,"
                "\"dewPoint\":null,\"satPressure\":null,\"vapourPressure\":null,\"error\":\"" +
                GetParam().message + "\"}\n");
}

const Refusal kRefusals[] = {
    {"AboveSaturation", {"3", "20", "120", "101325"}, "Относительная влажность больше 100 %"},
    {"WetBulbAboveAir",
     {"5", "20", "25", "101325"},
     "Температура мокрого термометра выше температуры воздуха."},
    {"ColderThanTheRange",
     {"4", "-101", "0", "101325"},
     "Температура воздуха вне диапазона от -100 до 100 °C."},
    {"NotANumber", {"2", "20", "abc", "101325"}, "'abc' is not a valid floating point value."},
};

INSTANTIATE_TEST_SUITE_P(Cli, AshraeRefusal, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// The table model named is the default, byte for byte (the golden batches check the batch).
TEST(AshraeCli, ModelTablesIsTheDefault) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"3", "25", "60", "99000"},
        std::vector<std::string>{"--json", "5", "-5", "-6", "745"}}) {
    std::vector<std::string> named = {"--model", "tables"};
    named.insert(named.end(), args.begin(), args.end());
    const Outcome plain = RunCli(args), tables = RunCli(named);
    EXPECT_EQ(tables.status, plain.status);
    EXPECT_EQ(tables.out, plain.out);
    EXPECT_NE(plain.out.find("ТЕМПЕРАТУРА"), std::string::npos);
  }
}

}  // namespace
