// The chain as a document: edits that calculate are committed and recalculate what follows,
// refusals change nothing, removal takes the dependents along, and airState is never touched.
#include "process/document.h"

#include <gtest/gtest.h>

#include <functional>

#include "process/chain_file.h"
#include "process/table.h"
#include "tests/process/chain_builders.h"

namespace idcalc::process {
namespace {

// Outdoor and room air mixed, heated, steam-humidified: the winter chain.
Chain Winter() {
  return MakeChain({GivenState("Н", 3, "-15", "80"), GivenState("В", 3, "22", "40"),
                    MadeState("С", 0, Mixing{1, F4("3000"), F4("7000")}),
                    MadeState("К", 2, Heating{F4("22")}),
                    MadeState("П", 3, Steam{Steam::Until::Humidity, F4("40")})});
}

class DocumentTest : public ChainTest {
 protected:
  void SetUp() override {
    ChainTest::SetUp();
    ASSERT_FALSE(Commit(doc_, Winter()));
  }
  // Everything a document holds, as text: the chain and every figure of its calculation.
  std::string Everything() const {
    return ChainToJson(doc_.chain) + TableJson(doc_.chain, doc_.calculated);
  }
  Document doc_ = NewDocument();
};

TEST_F(DocumentTest, AnEditRecalculatesTheStatesAfterIt) {
  const Fixed4 heatingBefore = *doc_.calculated.states[3].process->heat;
  // More outdoor air: a colder mix, more heat to 22 °C, the same 22 °C and 40 % at the end.
  Process mixing = *doc_.chain.states[2].process();
  std::get<Mixing>(mixing.parameters).flowFrom = F4("5000");
  ASSERT_FALSE(SetSource(doc_, 2, mixing));
  const auto& s = doc_.calculated.states;
  EXPECT_LT(s[2].reading.t.raw, F4("10").raw);
  EXPECT_EQ(s[3].reading.d, s[2].reading.d);
  EXPECT_EQ(Text(s[3].reading.t), "22");
  EXPECT_GT(s[3].process->heat->raw, heatingBefore.raw);
  EXPECT_GE(s[4].reading.F.raw, F4("40").raw);
  // The same as calculating the edited chain afresh.
  EXPECT_EQ(TableJson(doc_.chain, doc_.calculated), TableJson(doc_.chain, Calculate(doc_.chain)));
}

TEST_F(DocumentTest, TheFlowScalesHeatAndWaterOnly) {
  ASSERT_FALSE(SetFlow(doc_, F4("20000")));
  const ProcessFigures& heating = *doc_.calculated.states[3].process;
  EXPECT_EQ(Text(heating.dI), "11.1751");
  EXPECT_EQ(Text(*heating.heat), "62083.8889");                          // 20000 · 11.1751 / 3.6
  EXPECT_EQ(Text(*doc_.calculated.states[4].process->water), "33.024");  // 20000 · 1.6512 / 1000
}

TEST_F(DocumentTest, ThePressureRecalculatesEveryState) {
  const Fixed4 before = doc_.calculated.states[0].reading.d;
  ASSERT_FALSE(SetBarInput(doc_, F4("745")));
  EXPECT_EQ(Text(doc_.calculated.pressure), "99324.89");
  EXPECT_NE(doc_.calculated.states[0].reading.d, before);
  for (std::size_t i = 0; i < doc_.chain.states.size(); ++i) {
    const CalculatedState& c = doc_.calculated.states[i];
    const Given pair = c.process ? c.process->pair : *doc_.chain.states[i].given();
    ExpectTypingGives(pair, doc_.chain.barInput, c.reading);
  }
}

struct RefusedEdit {
  const char* name;
  std::optional<Failure> (*edit)(Document&);
  std::optional<std::size_t> state;
  const char* detail;
};
void PrintTo(const RefusedEdit& e, std::ostream* os) {
  *os << e.name;
}

const RefusedEdit kRefusedEdits[] = {
    {"HeatingBelowTheDewPoint",
     [](Document& d) {
       return SetSource(d, 3, Process{2, Heating{F4("-5")}});
     },
     3,
     "Сухое охлаждение: t₂ = -5 °С ниже точки росы: охлаждение с осушением (точка росы 2.6405 °С)"},
    {"AStartAfterTheProcess",
     [](Document& d) {
       return SetSource(d, 3, Process{4, Heating{F4("30")}});
     },
     3, "процесс начинается не с состояния выше него в цепочке"},
    {"ANameTaken", [](Document& d) { return Rename(d, 4, "Н"); }, 4, "имя «Н» уже занято"},
    {"AnEmptyName", [](Document& d) { return Rename(d, 1, ""); }, 1, "пустое имя"},
    {"ANameWithBlanksAround", [](Document& d) { return Rename(d, 1, " В"); }, 1,
     "имя начинается или кончается пробелом"},
    {"ALongName", [](Document& d) { return Rename(d, 1, std::string(33, 'x')); }, 1,
     "имя длиннее 32 символов"},
    {"ANameNotInUtf8", [](Document& d) { return Rename(d, 1, "\xD0"); }, 1,
     "имя не в кодировке UTF-8"},
    {"AControlCharacter", [](Document& d) { return Rename(d, 1, "a\tb"); }, 1,
     "управляющий символ в имени"},
    {"ARightToLeftOverride", [](Document& d) { return Rename(d, 1, "a\u202eb"); }, 1,
     "символ направления письма в имени"},
    {"AnIsolate", [](Document& d) { return Rename(d, 1, "\u2067a"); }, 1,
     "символ направления письма в имени"},
    // Regression: names of invisible characters alone, or with one, were accepted.
    {"AZeroWidthSpaceAlone", [](Document& d) { return Rename(d, 1, "\u200b"); }, 1,
     "невидимый символ в имени"},
    {"AByteOrderMarkAlone", [](Document& d) { return Rename(d, 1, "\ufeff"); }, 1,
     "невидимый символ в имени"},
    {"AWordJoinerInside", [](Document& d) { return Rename(d, 1, "В\u2060"); }, 1,
     "невидимый символ в имени"},
    {"ASoftHyphenInside", [](Document& d) { return Rename(d, 1, "В\u00ad1"); }, 1,
     "невидимый символ в имени"},
    {"AnIdeographicSpaceAlone", [](Document& d) { return Rename(d, 1, "\u3000"); }, 1,
     "имя начинается или кончается пробелом"},
    {"ANoBreakSpaceAtTheEnd", [](Document& d) { return Rename(d, 1, "В\u00a0"); }, 1,
     "имя начинается или кончается пробелом"},
    // Regression: a line separator inside split the label and the row in two; a combining
    // accent first was drawn on what stood before the name.
    {"ALineSeparatorInside", [](Document& d) { return Rename(d, 1, "В\u2028П"); }, 1,
     "перевод строки в имени"},
    {"AParagraphSeparatorInside", [](Document& d) { return Rename(d, 1, "В\u2029П"); }, 1,
     "перевод строки в имени"},
    {"ACombiningAccentFirst", [](Document& d) { return Rename(d, 1, "\u0301В"); }, 1,
     "имя начинается с комбинируемого знака"},
    {"ARoomStatePastTheTable",
     [](Document& d) {
       return SetSource(d, 1, Given{3, F4("40"), F4("95")});
     },
     1, "Энтальпия вне диапазона I-d диаграммы"},
    {"AnInputTypeOfSix",
     [](Document& d) {
       return SetSource(d, 1, Given{6, F4("20"), F4("40")});
     },
     1, "тип ввода 6 вне 1 … 5"},
    {"APressureOfZero", [](Document& d) { return SetBarInput(d, F4("0")); }, std::nullopt,
     "Давление P = 0 мм рт. ст. вне диапазона I-d диаграммы"},
    {"ANegativeFlow", [](Document& d) { return SetFlow(d, F4("-1")); }, std::nullopt,
     "Расход G = -1 кГ/ч вне диапазона 0 … 10000000 кГ/ч"},
    {"ADryingStepInTheMiddle",
     [](Document& d) {
       return SetSource(d, 4, Process{3, Steam{Steam::Until::Moisture, F4("2")}});
     },
     4, "Паровое увлажнение: d₂ = 2 г/кГ ниже начального влагосодержания 4.8284 г/кГ"},
};

class Refused : public DocumentTest, public ::testing::WithParamInterface<RefusedEdit> {};

TEST_P(Refused, LeavesTheDocumentAsItWas) {
  const RefusedEdit& e = GetParam();
  const std::string before = Everything();
  const auto error = e.edit(doc_);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->state(), e.state);
  EXPECT_EQ(error->detail(), e.detail);
  EXPECT_EQ(Everything(), before);
}

INSTANTIATE_TEST_SUITE_P(Edits, Refused, ::testing::ValuesIn(kRefusedEdits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DocumentTest, RemovingAStateRemovesWhatWasMadeFromItAndRenumbersTheRest) {
  EXPECT_EQ(Dependents(doc_.chain, 1), (std::vector<std::size_t>{2, 3, 4}));
  EXPECT_EQ(Dependents(doc_.chain, 3), (std::vector<std::size_t>{4}));
  // A second heating from the outdoor air, after the chain, survives the removal of the room.
  ASSERT_FALSE(AddState(doc_, MadeState("Н2", 0, Heating{F4("5")})));
  ASSERT_FALSE(Remove(doc_, 1));
  ASSERT_EQ(doc_.chain.states.size(), 2u);
  EXPECT_EQ(doc_.chain.states[1].name, "Н2");
  EXPECT_EQ(doc_.chain.states[1].process()->from, 0u);
  EXPECT_EQ(Text(doc_.calculated.states[1].reading.t), "5");
}

// Regression: removal rebuilt the chain from its pressure and flow alone, so a physical-model
// chain went back to the tables (and refused its winter state) and the title block was lost.
TEST_F(DocumentTest, RemovingAStateKeepsTheChainsModelAndTitleBlock) {
  Chain physical = Winter();
  physical.model = Model::Ashrae;
  physical.titleBlock = TitleBlock{"ЖК", "Корпус 1", "Автор", "01.01.2025"};
  ASSERT_FALSE(Commit(doc_, physical));
  ASSERT_FALSE(Remove(doc_, 4));
  EXPECT_EQ(doc_.chain.model, Model::Ashrae);
  EXPECT_EQ(doc_.chain.titleBlock, physical.titleBlock);
  EXPECT_EQ(doc_.chain.states.size(), 4u);
}

// Regression: new states were named by Latin letters, "B" beside a user's Cyrillic "В".
TEST_F(ChainTest, NewStatesAreNamedByCyrillicCapitalsNoneUsedOrLookedLike) {
  Chain c;
  EXPECT_EQ(NextName(c), "А");
  const std::string letters[] = {"А", "Б", "В", "Г", "Д", "Е", "Ж", "З", "И", "К",
                                 "Л", "М", "Н", "О", "П", "Р", "С", "Т", "У", "Ф",
                                 "Х", "Ц", "Ч", "Ш", "Щ", "Э", "Ю", "Я"};
  for (const std::string& letter : letters) {
    EXPECT_EQ(NextName(c), letter);
    c.states.push_back({letter, Given{}});
  }
  EXPECT_EQ(NextName(c), "А1");
  c.states[1].name = "Вход";  // Б free again
  EXPECT_EQ(NextName(c), "Б");
  // A Latin look-alike takes its Cyrillic twin's place.
  Chain latin;
  latin.states = {{"A", Given{}}, {"Б", Given{}}, {"B", Given{}}};
  EXPECT_EQ(NextName(latin), "Г");
}

// A name that looks like another state's is refused, whichever edit gives it; the same name is
// "уже занято", and a name merely like another in part is fine.
struct NameCase {
  const char* name;
  const char* typed;
  std::optional<std::string> detail;
};
void PrintTo(const NameCase& c, std::ostream* os) {
  *os << c.name;
}
const NameCase kNameCases[] = {
    {"LatinBesideCyrillic", "B", "имя «B» не отличить на вид от имени «В» другого состояния"},
    {"LatinSmallLetters", "Kpo", "имя «Kpo» не отличить на вид от имени «Кро» другого состояния"},
    {"ADigitZeroForO", "К0", "имя «К0» не отличить на вид от имени «КО» другого состояния"},
    {"TheSameName", "В", "имя «В» уже занято"},
    {"AnotherName", "Вх", std::nullopt},
};
class LookAlikeName : public ::testing::TestWithParam<NameCase> {};
TEST_P(LookAlikeName, IsRefusedOnEveryEdit) {
  const NameCase& c = GetParam();
  Document named = NewDocument();
  for (const char* name : {"А", "В", "Кро", "КО"})
    ASSERT_FALSE(AddState(named, {name, Given{3, F4("20"), F4("50")}}));
  const ChainState typed{c.typed, Given{3, F4("22"), F4("50")}};
  const std::function<std::optional<Failure>(Document&)> edits[] = {
      [&](Document& d) { return AddState(d, typed); },
      [&](Document& d) { return Rename(d, 0, c.typed); },
      [&](Document& d) { return SetState(d, 0, typed); }};
  for (const auto& edit : edits) {
    Document doc = named;
    const auto refusal = edit(doc);
    EXPECT_EQ(refusal.has_value(), c.detail.has_value());
    if (refusal && c.detail) {
      EXPECT_EQ(refusal->detail(), *c.detail);
    }
  }
}
INSTANTIATE_TEST_SUITE_P(Names, LookAlikeName, ::testing::ValuesIn(kNameCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChainTest, APointPlacedOnTheDiagramIsTheStateOfItsDAndI) {
  Document doc = NewDocument();
  ASSERT_FALSE(AddState(doc, {NextName(doc.chain), Given{1, F4("7.3"), F4("40")}}));
  const Reading& r = doc.calculated.states[0].reading;
  EXPECT_EQ(Text(r.t), "21.3625");
  EXPECT_EQ(Text(r.F), "46.6465");
}

TEST_F(ChainTest, CalculatingLeavesTheCalculationWindowsStateAsItWas) {
  airState = diagram::MarkedState();
  const AirState before = airState;
  Document doc = NewDocument();
  EXPECT_FALSE(Commit(doc, Winter()));
  EXPECT_TRUE(diagram::SameState(airState, before));
  // A refusal on the way out, too.
  Chain bad = Winter();
  bad.states[3].source = Process{2, Heating{F4("-5")}};
  EXPECT_TRUE(Commit(doc, bad));
  EXPECT_TRUE(diagram::SameState(airState, before));
}

}  // namespace
}  // namespace idcalc::process
