// The table: the shipped winter chain read from its file and checked, CSV under both decimal
// separators read back cell by cell, and JSON whose numbers are the calculation's.
#include "process/table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>

#include "process/chain_file.h"
#include "process/json_reader.h"
#include "process/texts.h"
#include "tests/process/chain_builders.h"

namespace idcalc::process {
namespace {

class WinterChain : public ChainTest {
 protected:
  void SetUp() override {
    ChainTest::SetUp();
    const auto error = OpenChainFile(IDCALC_SOURCE_DIR "/examples/winter.idchain.json", doc_);
    ASSERT_FALSE(error) << error->message();
  }
  const Reading& At(std::size_t i) const { return doc_.calculated.states.at(i).reading; }
  Document doc_ = NewDocument();
};

TEST_F(WinterChain, IsMixedHeatedAndHumidifiedAsAnEngineerWouldLayItOut) {
  ASSERT_EQ(doc_.chain.states.size(), 5u);
  EXPECT_EQ(Text(doc_.calculated.pressure), "101325");
  const Reading &outdoor = At(0), &room = At(1), &mixed = At(2), &heated = At(3), &supply = At(4);
  // 30 % outdoor air: the mix is 30:70 along the line outdoor–room.
  EXPECT_LE(std::abs(10 * mixed.d.raw - (3 * outdoor.d.raw + 7 * room.d.raw)), 10);
  EXPECT_LE(std::abs(10 * mixed.I.raw - (3 * outdoor.I.raw + 7 * room.I.raw)), 10);
  EXPECT_FALSE(doc_.calculated.states[2].beyondSaturation);
  // Heated at d = const to 22 °C, then steam at t = const to 40 %: the room's moisture again.
  EXPECT_EQ(heated.d, mixed.d);
  EXPECT_EQ(Text(heated.t), "22");
  EXPECT_EQ(supply.t, heated.t);
  EXPECT_GE(supply.F.raw, F4("40").raw);
  EXPECT_LE(std::abs(supply.d.raw - room.d.raw), 1);

  const Table t = BuildTable(doc_.chain, doc_.calculated, ".");
  EXPECT_EQ(TableText(t),
            "Цепочка процессов: P = 101325 Па; G = 10000 кГ/ч\n"
            "\n"
            "Состояние    t, °С  d, г/кГ  I, кДж/кГ     F, %   tм, °С  tр, °С  Примечание\n"
            "Н              -15   0.9757   -12.6621       80      < 0     < 0\n"
            "В               22   6.4795    38.5653       40   13.309  8.2691\n"
            "С          10.9758   4.8284    23.1971  58.5128   6.9177  2.6405\n"
            "К               22   4.8284    34.3722  29.8855  11.8115  5.9281\n"
            "П               22   6.4796    38.5656  40.0005  13.3091  8.2693\n"
            "\n"
            "Процесс             Начало  Конец  Параметры                        Δt, °С  Δd, г/кГ  "
            "ΔI, кДж/кГ  Q, кВт  Вода, кГ/ч\n"
            "Смешение            Н + В   С      G₁ = 3000 кГ/ч; G₂ = 7000 кГ/ч  25.9758    3.8527  "
            "   35.8592\n"
            "Нагрев              С       К      t₂ = 22 °С                      11.0242         0  "
            "   11.1751  31.042           0\n"
            "Паровое увлажнение  К       П      F₂ = 40 %                             0    1.6512  "
            "    4.1934  11.648      16.512\n");
}

// The supply unit of the docs: a plate recuperator, a heater by its power, steam by its flow.
TEST_F(ChainTest, TheSupplyUnitTablesTheExhaustOutletOfItsRecoveryWithTheFrost) {
  Document doc = NewDocument();
  const auto error = OpenChainFile(IDCALC_SOURCE_DIR "/examples/supply-unit.idchain.json", doc);
  ASSERT_FALSE(error) << error->message();
  // Supply t = −26 + 0.65·(22 + 26) = 5.2 at d = 0.2988; ΔI = 31.4045, Q = 10000·31.4045/3.6.
  // Exhaust I = 36.7079 − 10000·31.4045/9500 = 3.6505 at d = 5.7342: past saturation, so the
  // outlet is saturated air at −3.4055 °С and 9500·(5.7342 − 2.8366)/1000 = 27.5272 kg/h
  // condense below 0 °С: frost. The heater's 42 kW are ΔI = 3.6·42/10000·1000 = 15.12, the
  // steam's 42 kg/h Δd = 1000·42/10000 = 4.2 g/kg.
  const Table t = BuildTable(doc.chain, doc.calculated, ".");
  ASSERT_EQ(t.states.size(), 6u);
  EXPECT_EQ(t.states[3],
            (std::vector<std::string>{"Р: вытяжка", "-3.4055", "2.8366", "3.6505", "99.9959",
                                      "-3.4057", "-3.406", "иней, конденсат = 27.5272 кГ/ч"}));
  EXPECT_EQ(t.processes[0][0], "Рекуперация тепла");
  EXPECT_EQ(t.processes[0][1], "Н + В");
  EXPECT_EQ(t.processes[0][3], "Gв = 9500 кГ/ч; ηt = 0.65; ηd = 0");
  EXPECT_EQ(t.processes[0][7], "87.235");
  EXPECT_EQ(t.processes[1][6], "15.12");
  EXPECT_EQ(t.processes[2][5], "4.2");

  const std::string json = TableJson(doc.chain, doc.calculated);
  EXPECT_NE(json.find("\"exhaust\":{\"name\":\"Р: вытяжка\",\"pair\":{\"inputType\":2,"
                      "\"first\":-3.4055,\"second\":3.6505},\"t\":-3.4055,\"d\":2.8366,"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find("\"condensate\":27.5272,\"frost\":true}"), std::string::npos);
  // Only the recovery has an exhaust side.
  EXPECT_EQ(json.find("\"exhaust\":{"), json.rfind("\"exhaust\":{"));
  EXPECT_EQ(json.find("\"exhaust\":null"), std::string::npos);
}

// RFC 4180 fields back from CSV text with the field separator `sep`.
std::vector<std::vector<std::string>> ReadCsv(const std::string& text, char sep) {
  std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    std::string& field = rows.back().back();
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
        field += text[++i];
      else if (c == '"')
        quoted = false;
      else
        field += c;
    } else if (c == '"') {
      quoted = true;
    } else if (c == sep) {
      rows.back().emplace_back();
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      ++i;
      rows.emplace_back(1);
    } else {
      EXPECT_NE(c, '\n') << "a bare line feed at " << i;
      field += c;
    }
  }
  EXPECT_EQ(rows.back(), std::vector<std::string>(1)) << "the last line ends with CR LF";
  rows.pop_back();
  return rows;
}

struct CsvCase {
  const char* name;
  const char* separator;
  char field;
  const char* header;  // the states' header line as written
  const char* mixing;  // the mixing row as written
};
void PrintTo(const CsvCase& c, std::ostream* os) {
  *os << c.name;
}

const CsvCase kCsv[] = {
    {"PointLocale", ".", ',',
     "Состояние,\"t, °С\",\"d, г/кГ\",\"I, кДж/кГ\",\"F, %\",\"tм, °С\",\"tр, °С\",Примечание",
     "Смешение,\"\"\"Н\"\" + 1 + В\",С,G₁ = 3000 кГ/ч; G₂ = 7000 кГ/ч,25.9758,3.8527,35.8592,,"},
    {"CommaLocale", ",", ';', "Состояние;t, °С;d, г/кГ;I, кДж/кГ;F, %;tм, °С;tр, °С;Примечание",
     "Смешение;\"\"\"Н\"\" + 1 + В\";С;\"G₁ = 3000 кГ/ч; G₂ = 7000 "
     "кГ/ч\";25,9758;3,8527;35,8592;;"},
};

class Csv : public WinterChain, public ::testing::WithParamInterface<CsvCase> {};

TEST_P(Csv, SeparatesFieldsByTheLocaleAndReadsBackCellByCell) {
  const CsvCase& c = GetParam();
  ASSERT_FALSE(Rename(doc_, 0, "\"Н\" + 1"));  // a name with quotes and blanks
  const Table t = BuildTable(doc_.chain, doc_.calculated, c.separator);
  const std::string csv = TableCsv(t, c.separator);
  const std::size_t header = csv.find("Состояние");
  EXPECT_EQ(csv.substr(header, csv.find("\r\n", header) - header), c.header);
  const std::size_t mixing = csv.find("Смешение");
  EXPECT_EQ(csv.substr(mixing, csv.find("\r\n", mixing) - mixing), c.mixing);

  std::vector<std::vector<std::string>> expected{{t.title}, {""}};
  std::vector<std::string> titles;
  for (const Column& col : t.stateColumns) titles.push_back(col.title);
  expected.push_back(titles);
  expected.insert(expected.end(), t.states.begin(), t.states.end());
  expected.push_back({""});
  titles.clear();
  for (const Column& col : t.processColumns) titles.push_back(col.title);
  expected.push_back(titles);
  expected.insert(expected.end(), t.processes.begin(), t.processes.end());
  EXPECT_EQ(ReadCsv(csv, c.field), expected);
  // Numbers carry the locale's separator; the heat is in kW to three decimals.
  EXPECT_EQ(t.states[2][1], std::string("10") + c.separator + "9758");
  EXPECT_EQ(t.processColumns[7].title, "Q, кВт");
  EXPECT_EQ(t.processes[1][7], std::string("31") + c.separator + "042");
}

// For the clipboard: every cell of the CSV's blocks in its own tab-separated cell, the locale's
// separator kept, cells with blanks, semicolons and quotes as they are.
TEST_F(WinterChain, TabSeparatedCellsPasteIntoASpreadsheetCellByCell) {
  ASSERT_FALSE(Rename(doc_, 0, "\"Н\" 1"));
  const Table t = BuildTable(doc_.chain, doc_.calculated, ",");
  std::vector<std::vector<std::string>> rows;
  std::istringstream in(TableTsv(t));
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> cells;
    std::istringstream cellsIn(line);
    for (std::string cell; std::getline(cellsIn, cell, '\t');) cells.push_back(cell);
    rows.push_back(cells);
  }
  ASSERT_EQ(rows.size(), 1 + 1 + 1 + t.states.size() + 1 + 1 + t.processes.size());
  EXPECT_EQ(rows[0], std::vector<std::string>{t.title});
  EXPECT_TRUE(rows[1].empty());
  EXPECT_EQ(rows[2].size(), t.stateColumns.size());
  EXPECT_EQ(rows[3][0], "\"Н\" 1");
  EXPECT_EQ(rows[5][1], "10,9758");
  const std::size_t processes = 3 + t.states.size() + 2;
  EXPECT_EQ(rows[processes - 1].size(), t.processColumns.size());
  EXPECT_EQ(rows[processes + 1][7], "31,042");
  EXPECT_EQ(rows[processes][1], "\"Н\" 1 + В");
  EXPECT_EQ(rows[processes][3], "G₁ = 3000 кГ/ч; G₂ = 7000 кГ/ч");
}

TEST(Kilowatts, RoundToTheNearestWattHalfAwayFromZero) {
  const struct {
    std::int64_t raw;  // W
    const char* text;
  } cases[] = {{310419444, "31.042"}, {116483333, "11.648"},
               {0, "0.000"},          {-4999, "0.000"},
               {5000, "0.001"},       {-12345000, "-1.235"},
               {9995000, "1.000"},    {INT64_MIN, "-922337203685.478"}};
  for (const auto& c : cases) EXPECT_EQ(Kilowatts(Fixed4{c.raw}, "."), c.text) << c.raw;
  EXPECT_EQ(Kilowatts(Fixed4{-310419444}, ","), "-31,042");
}

INSTANTIATE_TEST_SUITE_P(Tables, Csv, ::testing::ValuesIn(kCsv),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WinterChain, JsonHoldsEveryFigureAsAnExactNumber) {
  const json::Value v = json::Parse(TableJson(doc_.chain, doc_.calculated));
  EXPECT_EQ(v.find("format")->text, "idcalc-chain-table");
  EXPECT_EQ(v.find("pressureFactor")->text, "1");
  const auto& states = v.find("states")->items;
  ASSERT_EQ(states.size(), 5u);
  for (std::size_t i = 0; i < states.size(); ++i) {
    const Reading& r = At(i);
    EXPECT_EQ(states[i].find("name")->text, doc_.chain.states[i].name);
    EXPECT_EQ(F4(states[i].find("t")->text), r.t);
    EXPECT_EQ(F4(states[i].find("d")->text), r.d);
    EXPECT_EQ(F4(states[i].find("I")->text), r.I);
    EXPECT_EQ(F4(states[i].find("F")->text), r.F);
    // The outdoor air's dew point, -7.2442 at -15 °C, is one the tables do not mean: null.
    if (Gives(doc_.chain.model, r.dewPoint, r.t))
      EXPECT_EQ(F4(states[i].find("dewPoint")->text), r.dewPoint);
    else
      EXPECT_EQ(states[i].find("dewPoint")->type, json::Value::Type::Null);
    EXPECT_EQ(states[i].find("beyondSaturation")->type, json::Value::Type::Bool);
  }
  EXPECT_EQ(states[2].find("process")->text, "mixing");
  EXPECT_EQ(states[2].find("with")->text, "В");
  const auto& processes = v.find("processes")->items;
  ASSERT_EQ(processes.size(), 3u);
  EXPECT_EQ(processes[0].find("label")->text, "Смешение");
  EXPECT_EQ(processes[0].find("heatW")->type, json::Value::Type::Null);
  EXPECT_EQ(processes[1].find("heatW")->text, "31041.9444");
  EXPECT_EQ(processes[2].find("water")->text, "16.512");
  EXPECT_EQ(processes[2].find("pair")->find("inputType")->text, "4");
  EXPECT_EQ(processes[2].find("pair")->find("second")->text, "6.4796");
}

// The table's cell of a wet bulb or dew point is a number only where the model means the value
// (core/model.h Gives), as the table's JSON has null and the batch an empty field: the tables put
// both above the air at 10 °C and 100 % ("> t") and give none below 0 °C ("< 0").
TEST_F(ChainTest, WetBulbAndDewPointCellsFollowTheOneRule) {
  const struct {
    const char *t, *F, *wetBulb, *dewPoint;
  } cases[] = {
      {"25", "60", "19.1323", "15.6538"},
      {"10", "100", "> t", "> t"},
      {"-10", "80", "< 0", "< 0"},
  };
  for (const auto& c : cases) {
    const Chain chain = MakeChain({GivenState("A", 3, c.t, c.F)});
    const Table t = BuildTable(chain, Calculate(chain), ".");
    ASSERT_EQ(t.states.size(), 1u) << c.t;
    EXPECT_EQ(t.states[0][5], c.wetBulb) << c.t << " °C, " << c.F << " %";
    EXPECT_EQ(t.states[0][6], c.dewPoint) << c.t << " °C, " << c.F << " %";
  }
}

TEST_F(ChainTest, AnEmptyChainHasATitleAndHeaders) {
  Document doc = NewDocument(F4("745"), F4("0"));
  const Table t = BuildTable(doc.chain, doc.calculated, ",");
  EXPECT_EQ(t.title, "Цепочка процессов: P = 745 мм рт. ст.; G = 0 кГ/ч");
  EXPECT_EQ(TableText(t), t.title +
                              "\n\nСостояние  t, °С  d, г/кГ  I, кДж/кГ  F, %  tм, °С  tр, °С  "
                              "Примечание\n");
}

}  // namespace
}  // namespace idcalc::process
