// RunCalculation from three texts to the report and result lines, one benchmark per input type,
// and the cost of a calculation that fails, whose error is raised as an exception and caught.
#include <benchmark/benchmark.h>

#include "bench/cases.h"
#include "core/air_state.h"
#include "core/calculation.h"
#include "core/errors.h"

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

constexpr Case kFailing[] = {
    {3, "20", "50", "0.55"},      // division by zero in the mode routine: a factor of 0
    {2, "60", "200", "101325"},   // past the saturation table
    {3, "20,5", "50", "101325"},  // not a number
};
constexpr const char* kFailingNames[] = {"division by zero", "past the table", "not a number"};

void BM_FailingCalculation(benchmark::State& state) {
  const Case& c = kFailing[state.range(0)];
  state.SetLabel(kFailingNames[state.range(0)]);
  airState = AirState{};
  for (auto _ : state) {
    try {
      RunCalculation(c.inputType, c.first, c.second, c.pressure);
    } catch (const CalcError& e) {
      benchmark::DoNotOptimize(e.kind());
    }
  }
}
BENCHMARK(BM_FailingCalculation)->ArgName("case")->DenseRange(0, std::size(kFailing) - 1);

}  // namespace
}  // namespace idcalc::bench
