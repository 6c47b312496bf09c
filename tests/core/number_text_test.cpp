// Number text to value and Fixed4 to text: the grammar, the rounding of entries and exact output.
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "core/errors.h"
#include "core/extended.h"

namespace idcalc {
namespace {

// An entry as it is stored: R(value × 10000).
std::int64_t StoredRaw(std::string_view text) {
  Fixed4 f;
  Store(f, Ext(TextToValue(text)) * 10000);
  return f.raw;
}

class NumberText : public ::testing::Test {
 protected:
  void SetUp() override {
    InitFloatingPoint();
    SetDecimalSeparator(".");
  }
};

TEST_F(NumberText, EntriesRoundToFourDecimalsTiesToEven) {
  const struct {
    const char* text;
    std::int64_t raw;
  } cases[] = {
      {"0.00005", 0},
      {"0.00015", 2},
      {"0.00025", 2},
      {"1.00005", 10000},
      {"12.34565", 123456},
      {"0.1", 1000},
      {"20.5", 205000},
      {"  -3.5  ", -35000},
      {"0.07035", 703},
      {"2.5", 25000},
      {"-0", 0},
      {"+7", 70000},
      {".", 0},
      {"5.", 50000},
      {".5", 5000},
      {"-.5", -5000},
      {"1e2", 1000000},
      {"1E+2", 1000000},
      {"125e-2", 12500},
      {"5e", 50000},
      {"5e+", 50000},
      {"5e-", 50000},
      {".e3", 0},
      {" .e ", 0},
      {"1e-4999", 0},
      {"123456789012345e-10", 123456789},
  };
  for (const auto& c : cases) EXPECT_EQ(StoredRaw(c.text), c.raw) << '"' << c.text << '"';
}

TEST_F(NumberText, RejectsWhatIsNotANumber) {
  const char* const bad[] = {
      "",   "   ",    "+",       "-",      "+-1",  "--1",   "1,5",   "1.5.",   "1 5", "\t1", "1\t",
      "e5", "1e5000", "1e49999", "1e4999", "0x10", "1.2.3", "1'000", "2e4932", "١",   "5 e", "++",
  };
  long double v = 42;
  for (const char* text : bad) {
    EXPECT_FALSE(TryTextToValue(text, ".", v)) << '"' << text << '"';
    EXPECT_EQ(v, 42) << "a failed conversion must leave the value alone";
  }
}

TEST_F(NumberText, ExponentDigitsStopAtFiveHundred) {
  long double v;
  ASSERT_TRUE(TryTextToValue("1e500", ".", v));
  EXPECT_EQ(v, 1e500L);
  // n = 4931 after the fraction digits; the power comes in three rounded steps.
  ASSERT_TRUE(TryTextToValue("0.000001e4937", ".", v));
  EXPECT_EQ(v, 1e3L * 1e320L * 1e4608L);
  ASSERT_TRUE(TryTextToValue("1e-4940", ".", v));  // underflow to a denormal is no error
  EXPECT_GT(v, 0);
  EXPECT_LT(v, LDBL_MIN);
  EXPECT_FALSE(TryTextToValue("1e05000", ".", v));  // the fifth digit is left over
  // Only fraction digits can push n to -5120 and beyond, which gives 0.
  ASSERT_TRUE(TryTextToValue("0." + std::string(200, '0') + "1e-4999", ".", v));
  EXPECT_EQ(v, 0);
  ASSERT_TRUE(TryTextToValue("1" + std::string(4900, '0') + "e-4999", ".", v));
  EXPECT_GT(v, 0);
}

TEST_F(NumberText, DigitsAccumulateInExtendedPrecision) {
  long double v;
  // Exact up to 19 significant digits.
  ASSERT_TRUE(TryTextToValue("9223372036854775807", ".", v));
  EXPECT_EQ(v, 9223372036854775807.0L);
  // Past that M × 10 + digit rounds at each step: 2^64 + 1 is not representable.
  ASSERT_TRUE(TryTextToValue("18446744073709551617", ".", v));
  EXPECT_EQ(v, 18446744073709551616.0L);
  // More than 19 digits take the extended steps, which are exact below 2^64: leading zeros and
  // 20 digits below 2^64 give the exact value, as 19 digits do.
  const std::pair<std::string_view, long double> exact[] = {
      {"9999999999999999999", 9999999999999999999.0L},
      {"12345678901234567890", 12345678901234567890.0L},
      {"0000000000000000000000025.5", 25.5L},
      {"00000000000000000000.00001", 1.0L / 100000},
  };
  for (const auto& [text, value] : exact) {
    ASSERT_TRUE(TryTextToValue(text, ".", v)) << text;
    EXPECT_EQ(v, value) << text;
  }
  // The three scaling steps round separately: 10^-37 is divided out as 10^-5, then 10^-32.
  ASSERT_TRUE(TryTextToValue("3e-37", ".", v));
  EXPECT_EQ(v, 3.0L / 1e5L / 1e32L);
}

TEST_F(NumberText, SeparatorMayBeAnyCharacter) {
  long double v;
  ASSERT_TRUE(TryTextToValue("1,5", ",", v));
  EXPECT_EQ(v, 1.5L);
  EXPECT_FALSE(TryTextToValue("1.5", ",", v));
  ASSERT_TRUE(TryTextToValue("2\u066b25", "\u066b", v));  // Arabic decimal separator, 2 bytes
  EXPECT_EQ(v, 2.25L);
  SetDecimalSeparator("\u066bextra");  // only the first character counts
  EXPECT_EQ(DecimalSeparator(), "\u066b");
  SetDecimalSeparator("");
  EXPECT_EQ(DecimalSeparator(), ".");
}

// What a user or a locale may give as the separator: one character that no number text or batch
// line uses otherwise.
TEST(DecimalSeparator, OnlyACharacterOutsideTheNumberAndBatchSyntaxServes) {
  const struct {
    const char* character;
    std::string_view problem;
  } cases[] = {
      {".", ""},
      {",", ""},
      {"\u066b", ""},      // Arabic decimal separator
      {"'", ""},           // no part of a number either
      {"\u2396", ""},      // three bytes
      {"\U0001D15E", ""},  // four bytes
      {"7", "a digit"},
      {"+", "a sign"},
      {"-", "a sign"},
      {"e", "the exponent letter"},
      {"E", "the exponent letter"},
      {";", "the batch field separator"},
      {" ", "a blank"},
      {"\u00a0", "a blank"},  // the no-break space some locales group digits with
      {"\u202f", "a blank"},
      {"\u3000", "a blank"},
      {"\t", "a control character"},
      {"\n", "a control character"},
      {"\x7f", "a control character"},
      {"\u0085", "a control character"},
      {"", "not one UTF-8 character"},
      {"..", "not one UTF-8 character"},
      {"\xd9", "not one UTF-8 character"},          // a lead byte alone
      {"\xc0\xae", "not one UTF-8 character"},      // an overlong "."
      {"\xed\xa0\x80", "not one UTF-8 character"},  // a surrogate
      {"\xff", "not one UTF-8 character"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DecimalSeparatorProblem(c.character), c.problem) << '"' << c.character << '"';
}

TEST_F(NumberText, ConversionErrorNamesTheWholeText) {
  try {
    TextToValue("  1,5 ");
    FAIL() << "no error";
  } catch (const CalcError& e) {
    EXPECT_EQ(e.kind(), FaultKind::Conversion);
    EXPECT_STREQ(e.what(), "'  1,5 ' is not a valid floating point value");
    EXPECT_EQ(ErrorBoxText(e.what()), "'  1,5 ' is not a valid floating point value.");
  }
}

TEST_F(NumberText, ConversionErrorKeepsANulByteOfTheText) {
  const std::string text("20\0x", 4);
  try {
    TextToValue(text);
    FAIL() << "no error";
  } catch (const CalcError& e) {
    EXPECT_EQ(e.message(), "'" + text + "' is not a valid floating point value");
  }
}

TEST_F(NumberText, Fixed4TextIsExact) {
  const struct {
    std::int64_t raw;
    const char* text;
  } cases[] = {
      {0, "0"},
      {125000, "12.5"},
      {1000000, "100"},
      {-1, "-0.0001"},
      {123456789, "12345.6789"},
      {-5000, "-0.5"},
      {10, "0.001"},
      {std::numeric_limits<std::int64_t>::max(), "922337203685477.5807"},
      {std::numeric_limits<std::int64_t>::min(), "-922337203685477.5808"},
  };
  for (const auto& c : cases) EXPECT_EQ(Fixed4ToText(Fixed4{c.raw}), c.text) << c.raw;
  SetDecimalSeparator("\u066b");
  EXPECT_EQ(Fixed4ToText(Fixed4{-123456789}), "-12345\u066b6789");
}

// Holds below 2^62; above it the division by 10^4 and the multiplication back can round apart
// (raw 5629570573545021835 comes back one off).
TEST_F(NumberText, TextRoundTripsToTheSameRaw) {
  for (std::int64_t raw : {std::int64_t{1}, std::int64_t{-9999}, std::int64_t{123456789},
                           std::int64_t{100000000000000}, std::int64_t{-4503599627370497},
                           std::int64_t{4611686018427387903}}) {
    EXPECT_EQ(StoredRaw(Fixed4ToText(Fixed4{raw})), raw);
  }
}

TEST(ErrorBox, AppendsAPeriodAfterLettersAndDigitsOnly) {
  EXPECT_EQ(ErrorBoxText("Floating point overflow"), "Floating point overflow.");
  EXPECT_EQ(ErrorBoxText("Энтальпия"), "Энтальпия.");
  EXPECT_EQ(ErrorBoxText("x9"), "x9.");
  EXPECT_EQ(ErrorBoxText("ends."), "ends.");
  EXPECT_EQ(ErrorBoxText("ends,"), "ends,");
  EXPECT_EQ(ErrorBoxText("ends'"), "ends'");
  EXPECT_EQ(ErrorBoxText("ends "), "ends ");
  EXPECT_EQ(ErrorBoxText("ends/"), "ends/.");
  EXPECT_EQ(ErrorBoxText(""), "");
}

}  // namespace
}  // namespace idcalc
