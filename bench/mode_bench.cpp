// The mode routines alone, from entries already stored, one benchmark per input type.
#include <benchmark/benchmark.h>

#include "bench/cases.h"
#include "core/modes.h"

namespace idcalc::bench {
namespace {

void BM_ModeRoutine(benchmark::State& state) {
  const Case& c = kCases[state.range(0) - 1];
  EnterCase(c);
  // Types 3 and 5 reduce the temperature in place, so the entries are put back before each run.
  const Entries& e = kEntries[c.inputType - 1];
  const Fixed4 first = airState.*e.first, second = airState.*e.second;
  const ModeRoutine routine = ModeRoutineFor(c.inputType);
  for (auto _ : state) {
    airState.*e.first = first;
    airState.*e.second = second;
    routine();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ModeRoutine)->ArgName("type")->DenseRange(1, 5);

}  // namespace
}  // namespace idcalc::bench
