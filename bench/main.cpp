// Benchmark entry: the floating-point unit is set up as the tool sets it before anything runs.
#include <benchmark/benchmark.h>

#include "core/extended.h"
#include "core/number_text.h"

int main(int argc, char** argv) {
  idcalc::InitFloatingPoint();
  idcalc::SetDecimalSeparator(".");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
