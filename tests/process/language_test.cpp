// The chain in both languages: the file the same whichever language wrote it, the words of each,
// and the names a new state is given.
#include "core/language.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "process/chain_file.h"
#include "process/document.h"
#include "process/table.h"
#include "process/zones.h"

namespace idcalc::process {
namespace {

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class ChainLanguage : public ::testing::Test {
 protected:
  void TearDown() override { SetLanguage(Language::Russian); }
};

// A chain saved in one language opens in the other as the same chain, and is written the same.
TEST_F(ChainLanguage, TheFileIsTheSameInBoth) {
  for (const char* example : {"winter.idchain.json", "supply-unit.idchain.json"}) {
    const std::string text = Slurp(std::string(IDCALC_SOURCE_DIR "/examples/") + example);
    SetLanguage(Language::English);
    Document english = NewDocument();
    ASSERT_EQ(OpenChainText(text, english), std::nullopt) << example;
    const std::string writtenInEnglish = ChainToJson(english.chain);
    SetLanguage(Language::Russian);
    Document russian = NewDocument();
    ASSERT_EQ(OpenChainText(writtenInEnglish, russian), std::nullopt) << example;
    EXPECT_EQ(ChainToJson(russian.chain), writtenInEnglish) << example;
  }
}

// The table's words follow the language; its figures do not.
TEST_F(ChainLanguage, TheTablesWordsFollowTheLanguage) {
  const std::string text = Slurp(IDCALC_SOURCE_DIR "/examples/winter.idchain.json");
  Document doc = NewDocument();
  ASSERT_EQ(OpenChainText(text, doc), std::nullopt);
  const Table russian = BuildTable(doc.chain, doc.calculated, ".");
  // Calculated anew in English, as a run in English calculates it.
  SetLanguage(Language::English);
  Document inEnglish = NewDocument();
  ASSERT_EQ(OpenChainText(text, inEnglish), std::nullopt);
  const Table english = BuildTable(inEnglish.chain, inEnglish.calculated, ".");
  EXPECT_EQ(russian.title, "Цепочка процессов: P = 101325 Па; G = 10000 кГ/ч");
  EXPECT_EQ(english.title, "Process chain: P = 101325 Pa; G = 10000 kg/h");
  ASSERT_EQ(russian.states.size(), english.states.size());
  for (std::size_t i = 0; i < russian.states.size(); ++i)
    for (std::size_t c = 1; c + 1 < russian.states[i].size();
         ++c)  // the figures, name and note aside
      EXPECT_EQ(russian.states[i][c], english.states[i][c]);
  EXPECT_EQ(english.processes[1][0], "Heating");
  EXPECT_EQ(english.processes[1][3], "t₂ = 22 °C");
  EXPECT_EQ(russian.processes[1][3], "t₂ = 22 °С");  // the Cyrillic С, as always
  EXPECT_EQ(english.stateColumns[2].title, "x, g/kg");
  EXPECT_EQ(russian.stateColumns[2].title, "d, г/кГ");
}

// A new state is named by the next free capital of the language's alphabet, and none that looks
// like a name in use (a Latin A like a Cyrillic А).
TEST_F(ChainLanguage, NewStatesAreNamedInTheLanguagesAlphabet) {
  Chain chain;
  EXPECT_EQ(NextName(chain), "А");
  SetLanguage(Language::English);
  EXPECT_EQ(NextName(chain), "A");
  chain.states.push_back({"А", Given{3, Fixed4{200000}, Fixed4{400000}}});  // Cyrillic
  EXPECT_EQ(NextName(chain), "B");
  chain.states.push_back({"B", Given{3, Fixed4{200000}, Fixed4{400000}}});
  EXPECT_EQ(NextName(chain), "C");
}

TEST_F(ChainLanguage, TheStandardZonesInBoth) {
  const ComfortZone russian = StandardZones()[0];
  SetLanguage(Language::English);
  const ComfortZone english = StandardZones()[0];
  EXPECT_EQ(russian.key, english.key);
  EXPECT_EQ(russian.name, "ГОСТ 30494-2011, жилые помещения, холодный период");
  EXPECT_EQ(english.name, "GOST 30494-2011, residential rooms, cold period");
  EXPECT_EQ(english.regions[0].name, "optimal");
  EXPECT_EQ(english.regions[0].tMin, russian.regions[0].tMin);
}

}  // namespace
}  // namespace idcalc::process
