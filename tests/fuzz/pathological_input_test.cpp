// Pathological input: huge texts, huge exponents, every byte value, invalid UTF-8 and malformed
// batches each give their own clear outcome, and the rest of a batch still runs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch.h"
#include "cli/output_buffer.h"
#include "core/errors.h"
#include "core/extended.h"
#include "core/number_text.h"
#include "tests/fuzz/check.h"
#include "tests/fuzz/json_check.h"

namespace idcalc {
namespace {

constexpr std::size_t kMegabyte = 1 << 20;
const std::string kDigits(kMegabyte, '7');
const std::string kBlanks(kMegabyte, ' ');
const std::string kZeros(kMegabyte, '0');
const std::string kNines(5000, '9');
// Texts as long as a batch line may hold them.
const std::string kLineDigits(kMegabyte - 16, '7');
const std::string kLineBlanks(kMegabyte / 3 - 16, ' ');

class Pathological : public ::testing::Test {
 protected:
  void SetUp() override {
    InitFloatingPoint();
    SetDecimalSeparator(".");
  }
};

// The conversion error, naming the whole text however long.
void ExpectNotANumber(const std::string& text) {
  try {
    TextToValue(text);
    ADD_FAILURE() << "accepted a text of " << text.size() << " bytes";
  } catch (const CalcError& e) {
    EXPECT_EQ(e.kind(), FaultKind::Conversion);
    EXPECT_TRUE(e.message() == fuzz::ConversionMessage(text))
        << "message of " << e.message().size() << " bytes";
  }
}

TEST_F(Pathological, LongTextsThatAreNotNumbers) {
  for (const std::string& text : std::vector<std::string>{
           kDigits,                        // M grows past the extended range
           kBlanks,                        // nothing but blanks
           kBlanks + "5" + kBlanks + "5",  // an inner blank
           "1." + std::string(5000, '0'),  // every digit counts into M: 10^5000
           "1e" + kNines,                  // exponent digits left over once the value reached 500
           "1e-" + kNines,
           "1e" + kZeros + "5000",  // leading zeros are read, 5000 is not
           "1e4933",                // beyond the extended range
           std::string(kMegabyte, ';'),
       }) {
    SCOPED_TRACE(text.substr(0, 40));
    ExpectNotANumber(text);
  }
}

TEST_F(Pathological, LongTextsThatAreNumbers) {
  struct Case {
    std::string text;
    long double value;
  };
  const Case cases[] = {
      {kBlanks + "5" + kBlanks, 5},
      {kZeros + "1", 1},
      {"-" + kZeros + "." + kZeros + "1", -0.0L},  // n far below -5120 gives 0
      {"1e" + kZeros + "1", 10},                   // exponent 1 after a megabyte of zeros
      {"1e4932", 1e4932L},
      {"1e-4999", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    const long double v = TextToValue(c.text);
    EXPECT_EQ(v, c.value);
    EXPECT_EQ(std::signbit(v), std::signbit(c.value));
  }
}

TEST_F(Pathological, EveryByteValue) {
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    const bool digit = c >= '0' && c <= '9';
    SCOPED_TRACE(b);
    const std::string alone(1, c);
    if (digit || c == '.')
      EXPECT_EQ(TextToValue(alone), digit ? c - '0' : 0);
    else
      ExpectNotANumber(alone);
    // Between two digits only a digit, the separator and the exponent letter are allowed.
    const std::string inner = "1" + alone + "5";
    if (digit || c == '.' || c == 'e' || c == 'E')
      EXPECT_EQ(TextToValue(inner), digit ? 100 + (c - '0') * 10 + 5 : c == '.' ? 1.5L : 1e5L);
    else
      ExpectNotANumber(inner);
  }
}

// Runs a whole batch from a file, as the tool reads standard input.
struct BatchRun {
  bool allOk;
  std::vector<std::string> lines;
  std::string err;
};

BatchRun RunBatchOn(const std::string& input, bool json, unsigned jobs = 1) {
  std::FILE* file = std::tmpfile();
  EXPECT_NE(file, nullptr);
  std::fwrite(input.data(), 1, input.size(), file);
  std::fflush(file);
  ::lseek(fileno(file), 0, SEEK_SET);
  cli::OutputBuffer out, err;
  BatchRun run{cli::RunBatch(fileno(file), out, err, json, jobs), {}, {}};
  run.err = err.view();
  std::fclose(file);
  std::string_view rest = out.view();
  while (!rest.empty()) {
    const std::size_t nl = rest.find('\n');
    EXPECT_NE(nl, std::string_view::npos) << "output does not end with a line feed";
    run.lines.emplace_back(rest.substr(0, nl));
    rest.remove_prefix(nl + 1);
  }
  return run;
}

constexpr std::string_view kFieldCount = "error: expected four fields: TYPE;FIRST;SECOND;PRESSURE";
constexpr std::string_view kBadType = "error: TYPE must be one of 1 to 5";
constexpr std::string_view kTooLong = "error: строка длиннее 1 МиБ";
constexpr std::string_view kType3 = "25;12.5821;57.1598;60;19.8158;18.084";
constexpr std::string_view kType4 = "20;7.3;38.6128;50.2028;13.326;9.4325";

TEST_F(Pathological, MalformedLinesFailAloneAndTheBatchGoesOn) {
  struct Line {
    std::string input;
    std::string output;  // empty for an empty line
  };
  const Line lines[] = {
      {"", ""},
      {" 3 ;25;60;99000", std::string(kType3)},  // blanks around TYPE, as around numbers
      {"\t3;25;60;99000", std::string(kBadType)},
      {"3;25;60;99000", std::string(kType3)},
      {"3 25 60 99000", std::string(kFieldCount)},
      {"3;25;60;99000;", std::string(kFieldCount)},
      {";;;;;;", std::string(kFieldCount)},
      {std::string(kMegabyte, 'x'), std::string(kFieldCount)},
      {";;;", std::string(kBadType)},
      {"9;25;60;99000", std::string(kBadType)},
      {"\xFF;25;60;99000", std::string(kBadType)},
      {"3;;60;99000", "error: '' is not a valid floating point value."},
      {"\r", ""},
      {"3;25;60;99000\r", std::string(kType3)},
      {"3;" + kLineDigits + ";60;99000",
       "error: '" + kLineDigits + "' is not a valid floating point value."},
      {"3;" + kLineBlanks + "25;60;" + kLineBlanks + "99000" + kLineBlanks, std::string(kType3)},
      // Past the line limit: refused without being read as a case, and the batch reads on.
      {std::string(kMegabyte + 1, 'x'), std::string(kTooLong)},
      {"3;" + kDigits + ";60;99000", std::string(kTooLong)},
      {std::string(kMegabyte, 'x') + "\r", std::string(kFieldCount)},
      {std::string(kMegabyte + 1, 'x') + "\r", std::string(kTooLong)},
      // The input's bytes shown so that a terminal takes them as text and nothing else.
      {"3;\xC3\x28;60;99000", "error: '\\xc3(' is not a valid floating point value."},
      {"3;\x1b[2J\x7f\u202e;60;99000",
       "error: '\\x1b[2J\\x7f\\u202e' is not a valid floating point value."},
      {"3;25;60;0.55", "error: Floating point division by zero."},  // a factor of 0
      {"4;20;7.3;101325", std::string(kType4)},
  };
  std::string input, expectedErr;
  std::vector<std::string> expected;
  for (const Line& line : lines) {
    input += line.input + "\n";
    expected.push_back(line.output);
    if (line.output.starts_with("error: "))
      expectedErr +=
          "line " + std::to_string(expected.size()) + ": " + line.output.substr(7) + "\n";
  }
  input.pop_back();  // the last line ends without a line feed

  const BatchRun plain = RunBatchOn(input, false);
  EXPECT_FALSE(plain.allOk);
  ASSERT_EQ(plain.lines.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_TRUE(plain.lines[i] == expected[i])
        << "output line " << i << " starts " << plain.lines[i].substr(0, 60);
  EXPECT_TRUE(plain.err == expectedErr) << plain.err.substr(0, 400);
  // Three jobs, the megabyte lines longer than a chunk: the same lines and error lines.
  const BatchRun threaded = RunBatchOn(input, false, 3);
  EXPECT_TRUE(threaded.lines == plain.lines && threaded.err == plain.err && !threaded.allOk);

  const BatchRun json = RunBatchOn(input, true);
  ASSERT_EQ(json.lines.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const std::string& line = json.lines[i];
    EXPECT_EQ(line.empty(), expected[i].empty()) << "JSON line " << i;
    if (line.empty()) continue;
    EXPECT_TRUE(fuzz::IsValidUtf8(line));
    EXPECT_TRUE(fuzz::ParseFlatJsonObject(line).has_value()) << line.substr(0, 60);
  }
  EXPECT_TRUE(json.err == expectedErr);
}

TEST_F(Pathological, InvalidUtf8BecomesReplacementCharactersInJson) {
  struct Case {
    std::string field;
    std::string shown;  // the text as the JSON error names it
  };
  const std::string fffd = "\xEF\xBF\xBD";
  const Case cases[] = {
      {"\xC3\x28", fffd + "("},              // a lead byte without its continuation
      {"\xED\xA0\x80", fffd + fffd + fffd},  // a surrogate: each byte on its own
      {"\xF0\x9F\x98", fffd},                // a truncated four-byte sequence is one subpart
      {"\xF5\xFF\xFE", fffd + fffd + fffd},  // bytes that never start a character
      {"\xC0\xAF", fffd + fffd},             // an overlong "/"
      {std::string("2\0"
                   "5",
                   3),
       std::string("2\0"
                   "5",
                   3)},  // NUL is kept, not cut
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    const BatchRun run = RunBatchOn("3;" + c.field + ";60;99000", true);
    ASSERT_EQ(run.lines.size(), 1u);
    EXPECT_TRUE(fuzz::IsValidUtf8(run.lines[0]));
    const auto object = fuzz::ParseFlatJsonObject(run.lines[0]);
    ASSERT_TRUE(object.has_value());
    EXPECT_EQ(object->at("error").text, "'" + c.shown + "' is not a valid floating point value.");
  }
}

TEST_F(Pathological, EmptyLinesGiveEmptyLines) {
  const struct {
    std::string input;
    std::size_t lines;
  } cases[] = {{"", 0}, {"\n", 1}, {"\r", 1}, {"\n\n\r\n\r", 4}};
  for (const auto& c : cases) {
    for (const bool json : {false, true}) {
      const BatchRun run = RunBatchOn(c.input, json);
      EXPECT_TRUE(run.allOk);
      EXPECT_EQ(run.lines, std::vector<std::string>(c.lines)) << c.lines;
      EXPECT_EQ(run.err, "");
    }
  }
}

}  // namespace
}  // namespace idcalc
