// The two number conversions on typical texts and values, and their time over text length.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "core/errors.h"
#include "core/number_text.h"

namespace idcalc::bench {
namespace {

constexpr std::string_view kTexts[] = {"25", "12.5821", "101325", "  -3.5  ", "1.5e3"};

void BM_TextToValue(benchmark::State& state) {
  const std::string_view text = kTexts[state.range(0)];
  state.SetLabel(std::string(text));
  for (auto _ : state) benchmark::DoNotOptimize(TextToValue(text));
}
BENCHMARK(BM_TextToValue)->ArgName("text")->DenseRange(0, std::size(kTexts) - 1);

constexpr std::int64_t kRaws[] = {0, 125000, 575821, -35000, INT64_MIN};

void BM_Fixed4ToText(benchmark::State& state) {
  const Fixed4 v{kRaws[state.range(0)]};
  state.SetLabel(Fixed4ToText(v));
  char buffer[kMaxFixed4Text];
  for (auto _ : state) {
    benchmark::DoNotOptimize(Fixed4ToText(v, ".", buffer));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Fixed4ToText)->ArgName("value")->DenseRange(0, std::size(kRaws) - 1);

// Long texts: the time must grow linearly with the length, whether the text converts or not.
enum LongKind { kDigits, kLeadingZeros, kBlanks, kFractionZeros, kExponentZeros };
constexpr const char* kLongNames[] = {"digits (invalid)", "leading zeros", "blanks around 5",
                                      "fraction zeros", "exponent zeros"};

std::string LongText(int kind, std::size_t n) {
  switch (kind) {
    case kDigits:
      return std::string(n, '7');
    case kLeadingZeros:
      return std::string(n, '0') + "1";
    case kBlanks:
      return std::string(n / 2, ' ') + "5" + std::string(n / 2, ' ');
    case kFractionZeros:
      return "0." + std::string(n, '0') + "1";
    default:
      return "1e" + std::string(n, '0') + "1";
  }
}

void BM_LongText(benchmark::State& state) {
  const std::string text = LongText(static_cast<int>(state.range(0)), state.range(1));
  state.SetLabel(kLongNames[state.range(0)]);
  for (auto _ : state) {
    try {
      benchmark::DoNotOptimize(TextToValue(text));
    } catch (const CalcError& e) {
      benchmark::DoNotOptimize(e.what());
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_LongText)
    ->ArgNames({"kind", "length"})
    ->ArgsProduct({benchmark::CreateDenseRange(kDigits, kExponentZeros, 1),
                   benchmark::CreateRange(1 << 10, 1 << 20, 32)});

}  // namespace
}  // namespace idcalc::bench
