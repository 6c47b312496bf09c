// The tools in English and in Russian: the language by --lang or the messages locale, the same
// numbers, JSON keys and chain files in both, and every text of the English output in English.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "tests/cli/run_cli.h"

namespace {

using idcalc::test::Outcome;
using idcalc::test::RunCli;
using idcalc::test::RunCliAfter;
using idcalc::test::Slurp;

const std::string kWinter = IDCALC_SOURCE_DIR "/examples/winter.idchain.json";
const std::string kSupplyUnit = IDCALC_SOURCE_DIR "/examples/supply-unit.idchain.json";
const std::string kMixed = IDCALC_SOURCE_DIR "/tests/cli/golden/generated_mixed.in";

constexpr char kEnglishReport[] =
    "AIR TEMPERATURE, °C,          t= 25\n"
    "MOISTURE CONTENT, g/kg,       x= 12.5821\n"
    "ENTHALPY, kJ/kg,              h= 57.1598\n"
    "RELATIVE HUMIDITY, %,         φ= 60\n"
    "WET-BULB TEMPERATURE, °C,     t= 19.8158\n"
    "DEW POINT, °C,                t= 18.084\n";
constexpr char kRussianReport[] =
    "ТЕМПЕРАТУРА ВОЗДУХА, °C,            t= 25\n"
    "ВЛАГОСОДЕРЖАНИЕ , г/кГ,              d= 12.5821\n"
    "ЭНТАЛЬПИЯ, кДж/кГ,                       I=  57.1598\n"
    "ОТНОСИТЕЛЬНАЯ ВЛАЖНОСТЬ,%,      F= 60\n"
    "ТЕМПЕРАТУРА МОКРОГО ТЕРМОМЕТРА,°C,          t=  19.8158\n"
    "ТЕМПЕРАТУРА ТОЧКИ РОСЫ,°C,          t=  18.084\n";

bool HasCyrillic(const std::string& text) {
  // U+0400 … U+04FF in UTF-8: lead bytes 0xD0 to 0xD3.
  for (const char c : text)
    if (static_cast<unsigned char>(c) >= 0xD0 && static_cast<unsigned char>(c) <= 0xD3) return true;
  return false;
}

// The plain batch output with its messages blanked: what must not differ between languages.
std::string WithoutMessages(const std::string& out) {
  static const std::regex messages("error: [^\n]*");
  return std::regex_replace(out, messages, "error:");
}

// The JSON with the values of its text members blanked: what must not differ between languages.
std::string WithoutTexts(const std::string& json) {
  static const std::regex texts(
      R"re("(report|wetBulbLine|dewPointLine|error|label|title)":"(?:[^"\\]|\\.)*")re");
  return std::regex_replace(json, texts, R"("$1":"")");
}

struct LocaleCase {
  const char* name;
  std::string environment;  // shell assignments before the tool; LC_ALL is set empty after them
  std::vector<std::string> options;
  bool english;
};

class ToolLanguage : public ::testing::TestWithParam<LocaleCase> {};

// The messages locale by POSIX's order, --lang over it; every locale but en_* speaks Russian.
TEST_P(ToolLanguage, ChosenByLangOrTheMessagesLocale) {
  const LocaleCase& c = GetParam();
  std::vector<std::string> args = c.options;
  for (const char* a : {"--decimal-separator", ".", "3", "25", "60", "99000"}) args.push_back(a);
  const Outcome o = RunCliAfter("env -u LC_MESSAGES -u LANG " + c.environment, args, "", "", "");
  EXPECT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(o.out, c.english ? kEnglishReport : kRussianReport);
}

const LocaleCase kLocales[] = {
    {"LangEnglish", "LANG=en_US.UTF-8", {}, true},
    {"LangBritish", "LANG=en_GB.UTF-8", {}, true},
    {"LangRussian", "LANG=ru_RU.UTF-8", {}, false},
    {"LangC", "LANG=C", {}, false},
    {"LangGerman", "LANG=de_DE.UTF-8", {}, false},
    {"NoLocaleAtAll", "", {}, false},
    {"MessagesBeforeLang", "LANG=ru_RU.UTF-8 LC_MESSAGES=en_US.UTF-8", {}, true},
    {"OptionOverTheLocale", "LANG=en_US.UTF-8", {"--lang", "ru"}, false},
    {"OptionEnglishUnderC", "LANG=C", {"--lang=en"}, true},
};
INSTANTIATE_TEST_SUITE_P(Locales, ToolLanguage, ::testing::ValuesIn(kLocales),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ToolLanguageOption, RefusesAnythingButRuAndEn) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--lang", "de", "3", "25", "60", "99000"},
        std::vector<std::string>{"--lang", "EN", "3", "25", "60", "99000"},
        std::vector<std::string>{"3", "25", "60", "99000", "--lang"}}) {
    const Outcome o = RunCli(args);
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.err.find("--lang needs ru or en"), std::string::npos) << o.err;
  }
}

// A batch gives the same numbers in both languages, plain and JSON; only the messages differ,
// each in its language.
TEST(ToolLanguage, TheBatchsNumbersAndKeysAreTheSameInBoth) {
  const std::string input = Slurp(kMixed);
  for (const bool json : {false, true}) {
    std::vector<std::string> args{"--batch", "--decimal-separator", "."};
    if (json) args.push_back("--json");
    std::vector<std::string> english = args, russian = args;
    english.insert(english.end(), {"--lang", "en"});
    russian.insert(russian.end(), {"--lang", "ru"});
    const Outcome en = RunCli(english, input), ru = RunCli(russian, input);
    ASSERT_EQ(en.status, ru.status);
    EXPECT_TRUE(json ? WithoutTexts(en.out) == WithoutTexts(ru.out)
                     : WithoutMessages(en.out) == WithoutMessages(ru.out));
    EXPECT_NE(en.out, ru.out);  // the reports and messages themselves are English
    EXPECT_FALSE(HasCyrillic(en.out));
    EXPECT_FALSE(HasCyrillic(en.err));
    EXPECT_TRUE(HasCyrillic(ru.err));  // the tables' refusals, as before
  }
}

// The chain's table in English: the same figures, English words, the states' own names aside.
TEST(ToolLanguage, TheChainsTableInEnglish) {
  const Outcome en = RunCli({"--lang", "en", "--chain", kWinter});
  EXPECT_EQ(en.status, 0);
  EXPECT_EQ(
      en.out.rfind("Process chain: P = 101325 Pa; G = 10000 kg/h\n\nState    t, °C  x, g/kg", 0),
      0u)
      << en.out;
  EXPECT_NE(en.out.find("\nHeating               С      К    t₂ = 22 °C "), std::string::npos)
      << en.out;
  EXPECT_NE(en.out.find("\nSteam humidification  К      П    φ₂ = 40 % "), std::string::npos);
  // Without the state names, which the file's author gave in Russian, no Cyrillic is left.
  std::string words = en.out;
  for (const char* name : {"Н", "В", "С", "К", "П"})
    for (std::size_t at; (at = words.find(name)) != std::string::npos;)
      words.erase(at, std::string(name).size());
  EXPECT_FALSE(HasCyrillic(words)) << words;

  // A warning of the chain, its words English around the names.
  const Outcome frost = RunCli({"--lang", "en", "--chain", kSupplyUnit});
  EXPECT_EQ(frost.status, 0);
  EXPECT_EQ(frost.err.rfind("idcalc-cli: warning: Heat recovery “Р”: frost on the exchanger: ", 0),
            0u)
      << frost.err;
  EXPECT_NE(frost.out.find("Р: exhaust"), std::string::npos);

  // Its JSON differs in the words alone.
  const Outcome enJson = RunCli({"--lang", "en", "--chain", kSupplyUnit, "--json"});
  const Outcome ruJson = RunCli({"--lang", "ru", "--chain", kSupplyUnit, "--json"});
  static const std::regex exhaust(R"re("name":"Р: (вытяжка|exhaust)")re");
  EXPECT_EQ(std::regex_replace(WithoutTexts(enJson.out), exhaust, "\"name\":\"\""),
            std::regex_replace(WithoutTexts(ruJson.out), exhaust, "\"name\":\"\""));
}

// Refusals and file errors in English; a refusal the catalogue does not know is left as it is.
TEST(ToolLanguage, MessagesInEnglish) {
  const Outcome tables = RunCli({"--lang", "en", "3", "60", "60", "99000"});
  EXPECT_EQ(tables.status, 1);
  EXPECT_EQ(tables.err, "Temperature outside the range of the I-d diagram.\n");
  const Outcome physical = RunCli({"--lang", "en", "--model", "ashrae", "3", "25", "120", "99000"});
  EXPECT_EQ(physical.status, 1);
  EXPECT_EQ(physical.err, "Relative humidity above 100 %\n");  // no period after a sign
  const Outcome conversion = RunCli({"--lang", "en", "3", "x", "60", "99000"});
  EXPECT_EQ(conversion.err, "'x' is not a valid floating point value.\n");

  const Outcome missing = RunCli({"--lang", "en", "--chain", "/nonexistent/chain.json"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err,
            "idcalc-cli: Could not open “/nonexistent/chain.json”: No such file or directory\n");
  const Outcome ru = RunCli({"--lang", "ru", "--chain", "/nonexistent/chain.json"});
  EXPECT_EQ(ru.err,
            "idcalc-cli: Не удалось открыть «/nonexistent/chain.json»: Нет такого файла или "
            "каталога\n");
}

}  // namespace
