// Batch lines through ProcessBatchLine in memory: the tool's per-case cost without reading and
// writing, plain and JSON, on ordinary cases and on a mix with failing ones.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/cases.h"
#include "cli/batch.h"
#include "cli/output_buffer.h"

namespace idcalc::bench {
namespace {

std::vector<std::string> Lines(bool withFailures) {
  std::vector<std::string> lines;
  for (const Case& c : kCases)
    lines.push_back(std::to_string(c.inputType) + ";" + std::string(c.first) + ";" +
                    std::string(c.second) + ";" + std::string(c.pressure));
  if (withFailures) {
    lines.push_back("3;20;0;101325");     // division by zero
    lines.push_back("2;60;200;99000");    // beyond the saturation table
    lines.push_back("3;20,5;50;101325");  // not a number
    lines.push_back("3;20;50");           // a field missing
    lines.push_back("7;20;50;101325");    // no such input type
  }
  return lines;
}

void BM_ProcessBatchLine(benchmark::State& state) {
  const bool json = state.range(0) != 0;
  const std::vector<std::string> lines = Lines(state.range(1) != 0);
  cli::OutputBuffer out, err;
  std::size_t i = 0;
  for (auto _ : state) {
    cli::ProcessBatchLine(lines[i], i + 1, json, out, err);
    if (++i == lines.size()) {
      i = 0;
      out.clear();
      err.clear();
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ProcessBatchLine)->ArgNames({"json", "failures"})->ArgsProduct({{0, 1}, {0, 1}});

}  // namespace
}  // namespace idcalc::bench
