// RunCalculation from three texts to the report and result lines, one benchmark per input type.
#include <benchmark/benchmark.h>

#include "bench/cases.h"
#include "core/air_state.h"
#include "core/calculation.h"

namespace idcalc::bench {
namespace {

void BM_RunCalculation(benchmark::State& state) {
  const Case& c = kCases[state.range(0) - 1];
  airState = AirState{};
  airState.inputType = c.inputType;
  for (auto _ : state) {
    CalcResult result = RunCalculation(c.inputType, c.first, c.second, c.pressure);
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_RunCalculation)->ArgName("type")->DenseRange(1, 5);

}  // namespace
}  // namespace idcalc::bench
