// The fault catalogue: a code for every fault the core reports, found again from the fault, and
// texts in both languages, the Russian ones the tools' own.
#include "core/fault_texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "core/air_state.h"
#include "core/errors.h"

namespace idcalc {
namespace {

TEST(FaultTexts, EveryCodeHasItsTextsAndIsFoundFromItsFault) {
  std::set<std::string_view> keys, english, russian;
  for (const FaultEntry& e : FaultCatalogue()) {
    if (e.code == FaultCode::None) continue;
    EXPECT_TRUE(keys.insert(e.key).second) << e.key;
    EXPECT_TRUE(english.insert(e.english).second) << e.english;
    EXPECT_TRUE(russian.insert(e.russian).second) << e.russian;
    // The fault the core would carry with that message (conversions carry the typed text).
    const CalcFault fault{
        e.code == FaultCode::Conversion ? FaultKind::Conversion : FaultKind::OutOfDiagram,
        e.russian};
    EXPECT_EQ(FaultCodeOf(fault), e.code) << e.key;
  }
  EXPECT_EQ(FaultCatalogue().size(), kLastFaultCode + 1u);
  EXPECT_FALSE(FaultEntryOf(kLastFaultCode + 1));
  // The arithmetic faults by their kind and fixed message.
  for (const FaultKind kind : {FaultKind::Invalid, FaultKind::DivideByZero, FaultKind::Overflow})
    EXPECT_EQ(FaultMessage(FaultCodeOf(FaultOf(kind)), Language::Russian), FaultOf(kind).message);
}

TEST(FaultTexts, TheRussianTextsAreThoseTheToolsPrint) {
  const struct {
    FaultCode code;
    std::string_view text;
  } cases[] = {
      {FaultCode::InputType, kInputTypeMessage},
      {FaultCode::TempOutOfDiagram, kTempOutOfDiagramMessage},
      {FaultCode::EnthalpyOutOfDiagram, kEnthalpyOutOfDiagramMessage},
      {FaultCode::WetBulbOutOfDiagram, kWetBulbOutOfDiagramMessage},
      {FaultCode::DivideByZero, kDivideByZeroMessage},
      {FaultCode::WetBulbAboveTemp, kModelWetBulbAboveTempMessage},
      {FaultCode::BeyondSaturation, kModelBeyondSaturationMessage},
  };
  for (const auto& c : cases) EXPECT_EQ(FaultMessage(c.code, Language::Russian), c.text);
  EXPECT_EQ(FaultMessage(FaultCode::TempOutOfDiagram, Language::English),
            "Temperature outside the range of the I-d diagram");
}

// The conversion names the typed text in either language; any text, quotes and all.
TEST(FaultTexts, TheConversionNamesItsText) {
  for (const std::string_view typed : {"abc", "", "1,5", "it's", "'' is not"}) {
    const CalcFault fault{FaultKind::Conversion, ""};
    const std::string message = ConversionMessage(typed);
    const CalcFault carried{FaultKind::Conversion, message};
    EXPECT_EQ(FaultMessage(FaultCode::Conversion, Language::Russian, typed), message);
    EXPECT_EQ(FaultMessage(carried, Language::Russian), message);
    EXPECT_EQ(FaultMessage(carried, Language::English), message);
    EXPECT_EQ(FaultCodeOf(fault), FaultCode::Conversion);
  }
  EXPECT_EQ(
      FaultMessage(CalcFault{FaultKind::OutOfDiagram, kModelTempRangeMessage}, Language::English),
      "Air temperature outside the range -100 to 100 °C");
}

// Every message the core can fault with is a named constant of a core header; each must be in the
// catalogue, or the windows and tools would show it in Russian under English. The headers are read
// as written, so a constant added later without its entry fails here.
TEST(FaultTexts, EveryMessageConstantOfTheCoreIsCatalogued) {
  const std::regex constant(
      R"re(constexpr\s+std::string_view\s+(k\w*Message)\s*=\s*"((?:[^"\\]|\\.)*)"\s*;)re");
  int found = 0;
  for (const auto& file :
       std::filesystem::directory_iterator(std::filesystem::path(IDCALC_SOURCE_DIR) / "core")) {
    if (file.path().extension() != ".h") continue;
    std::ifstream in(file.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    for (std::sregex_iterator it(source.begin(), source.end(), constant), end; it != end; ++it) {
      ++found;
      const std::string name = (*it)[1], message = (*it)[2];
      const CalcFault fault{FaultKind::OutOfDiagram, message};
      const FaultCode code = FaultCodeOf(fault);
      ASSERT_TRUE(FaultEntryOf(static_cast<std::uint8_t>(code))) << name;
      EXPECT_EQ(FaultMessage(code, Language::Russian), message) << name << " is not catalogued";
      // The English text, as the windows show it: no Cyrillic letter (U+0400..U+04FF, lead
      // bytes 0xD0..0xD3 in UTF-8).
      const std::string english = FaultMessage(code, Language::English);
      for (const char c : english)
        EXPECT_FALSE(static_cast<unsigned char>(c) >= 0xD0 && static_cast<unsigned char>(c) <= 0xD3)
            << name << ": " << english;
    }
  }
  // errors.h's own and the input type's, at least.
  EXPECT_GE(found, 20);
}

}  // namespace
}  // namespace idcalc
