// idcalc-cli --chain end to end: the table as text and JSON, the locale's separator, a bad file
// and bad usage.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/cli/run_cli.h"

namespace {

using idcalc::test::Outcome;

class ChainCli : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = idcalc::test::TestFolder(); }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  static Outcome Run(const std::vector<std::string>& args) { return idcalc::test::RunCli(args); }
  std::string Write(const std::string& text) const {
    const auto path = dir_ / "chain.json";
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }

  std::filesystem::path dir_;
};

const std::string kWinter = IDCALC_SOURCE_DIR "/examples/winter.idchain.json";

TEST_F(ChainCli, PrintsTheTableOfTheWinterChain) {
  const Outcome o = Run({"--chain", kWinter});
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.err, "");
  EXPECT_EQ(o.out.rfind("Цепочка процессов: P = 101325 Па; G = 10000 кГ/ч\n\nСостояние ", 0), 0u);
  EXPECT_NE(o.out.find("\nС          10.9758   4.8284    23.1971  58.5128   6.9177  2.6405\n"),
            std::string::npos)
      << o.out;
  EXPECT_NE(o.out.find("\nНагрев              С       К      t₂ = 22 °С"), std::string::npos);

  const Outcome comma = Run({"--decimal-separator", ",", "--chain", kWinter});
  EXPECT_NE(comma.out.find("  31,042  "), std::string::npos) << comma.out;  // kW
}

const std::string kSupplyUnit = IDCALC_SOURCE_DIR "/examples/supply-unit.idchain.json";

TEST_F(ChainCli, ASupplyUnitWithFrostOnItsRecoveryPrintsItsTableAndWarns) {
  const Outcome o = Run({"--chain", kSupplyUnit});
  EXPECT_EQ(o.status, 0);
  EXPECT_NE(o.out.find("\nР: вытяжка  -3.4055   2.8366     3.6505  99.9959   -3.4057    -3.406  "
                       "иней, конденсат = 27.5272 кГ/ч\n"),
            std::string::npos)
      << o.out;
  EXPECT_NE(o.out.find("\nНагрев по мощности             Р       К      Q = 42 кВт"),
            std::string::npos);
  EXPECT_EQ(o.err,
            "idcalc-cli: предупреждение: Рекуперация тепла «Р»: иней на теплообменнике: вытяжка "
            "выходит при t = -3.4055 °С ниже своей точки росы, конденсат = 27.5272 кГ/ч "
            "замерзает; нужна защита от обмерзания\n");
  // JSON is the table alone; the warning stays on standard error.
  const Outcome json = Run({"--chain", kSupplyUnit, "--json"});
  EXPECT_EQ(json.status, 0);
  EXPECT_NE(json.out.find("\"frost\":true"), std::string::npos);
  EXPECT_EQ(json.err, o.err);
}

TEST_F(ChainCli, JsonIsOneObjectWithExactNumbers) {
  const Outcome o = Run({"--chain", kWinter, "--json", "--decimal-separator", ","});
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.out.rfind("{\"format\":\"idcalc-chain-table\",\"version\":1,\"barInput\":101325,", 0),
            0u);
  // W exactly, with "." whatever the locale.
  EXPECT_NE(o.out.find("\"heatW\":31041.9444,"), std::string::npos);
  EXPECT_EQ(o.out.find('\n'), o.out.size() - 1);
}

TEST_F(ChainCli, ABadFileExitsOneWithWhatIsWrong) {
  const std::string path = Write("{\"format\":\"idcalc-chain\",\"version\":3}");
  const std::string message = "Файл «" + path +
                              "», строка 1, столбец 36 (version): версия 3 не поддерживается: "
                              "программа читает версии 1 … 2";
  Outcome o = Run({"--chain", path});
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(o.out, "");
  EXPECT_EQ(o.err, "idcalc-cli: " + message + "\n");
  o = Run({"--json", "--chain", path});
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(o.out, "{\"error\":\"" + message + "\"}\n");
  o = Run({"--chain", (dir_ / "missing.json").string()});
  EXPECT_EQ(o.status, 1);
  EXPECT_NE(o.err.find("Нет такого файла или каталога"), std::string::npos);
}

TEST_F(ChainCli, BadUsageExitsTwo) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--chain"}, {"--chain", kWinter, "3"}, {"--batch", "--chain", kWinter}}) {
    const Outcome o = Run(args);
    EXPECT_EQ(o.status, 2) << args.size();
    EXPECT_NE(o.err.find("idcalc-cli --chain FILE.json"), std::string::npos);
  }
}

// A reason that holds the file's own bytes shows all of them: a NUL in a field once ended the
// message there, on the terminal, in the JSON and in the window's box, which lost the rest.
TEST_F(ChainCli, AReasonWithANulInItIsShownWhole) {
  const std::string head = R"({"format":"idcalc-chain","version":1,)";
  const struct {
    std::string text, shown;
  } cases[] = {
      {head + R"("model":"a\u0000b","barInput":101325,"flow":10000,"states":[]})",
       "(model): неизвестная модель «a\\x00b»: ожидалось «tables» или «ashrae»"},
      {head + R"("barInput":101325,"flow":10000,"bad\u0000key":1,"states":[]})",
       "(bad\\x00key): неизвестное поле «bad\\x00key»"},
      {head + R"("model":"\u0007\u001b[2J","barInput":101325,"flow":10000,"states":[]})",
       "(model): неизвестная модель «\\x07\\x1b[2J»: ожидалось «tables» или «ashrae»"},
  };
  for (const auto& c : cases) {
    const std::string path = Write(c.text);
    const Outcome o = Run({"--chain", path});
    EXPECT_EQ(o.status, 1);
    ASSERT_TRUE(o.err.ends_with(c.shown + "\n")) << o.err;
    const Outcome json = Run({"--chain", path, "--json"});
    std::string inJson = c.shown;  // a backslash in a JSON string is doubled
    for (std::size_t at = 0; (at = inJson.find('\\', at)) != std::string::npos; at += 2)
      inJson.insert(at, 1, '\\');
    EXPECT_TRUE(json.out.ends_with(inJson + "\"}\n")) << json.out;
  }
}

}  // namespace
