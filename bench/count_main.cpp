// idcalc-count WORKLOAD N: runs one workload N times, for counting instructions under callgrind.
// Workloads: calc1..calc5 (RunCalculation), mode1..mode5 (the mode routine alone), fault (a
// calculation that raises), tryfault (the same fault carried out without an exception), text
// (one number text converted), fixed4 (one value written).
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "bench/cases.h"
#include "core/air_state.h"
#include "core/calculation.h"
#include "core/errors.h"
#include "core/modes.h"

namespace {

using namespace idcalc;

volatile std::size_t sink;  // keeps every result alive

bool Run(std::string_view workload, long n) {
  if (workload.size() == 5 && workload.starts_with("calc") && workload[4] >= '1' &&
      workload[4] <= '5') {
    const bench::Case& c = bench::kCases[workload[4] - '1'];
    bench::EnterCase(c);
    for (long i = 0; i < n; ++i)
      sink = RunCalculation(c.inputType, c.first, c.second, c.pressure).report.size();
  } else if (workload.size() == 5 && workload.starts_with("mode") && workload[4] >= '1' &&
             workload[4] <= '5') {
    const bench::Case& c = bench::kCases[workload[4] - '1'];
    bench::EnterCase(c);
    const bench::Entries& e = bench::kEntries[c.inputType - 1];
    const Fixed4 first = airState.*e.first, second = airState.*e.second;
    const ModeRoutine routine = ModeRoutineFor(c.inputType);
    for (long i = 0; i < n; ++i) {
      airState.*e.first = first;
      airState.*e.second = second;
      routine();
      sink = static_cast<std::size_t>(airState.dewPoint.raw);
    }
  } else if (workload == "fault") {
    for (long i = 0; i < n; ++i) {
      try {
        RunCalculation(kTempHumidity, "20", "50", "0.55");
      } catch (const CalcError& e) {
        sink = static_cast<std::size_t>(e.kind());
      }
    }
  } else if (workload == "tryfault") {
    // 0.55 mmHg, a pressure factor of 0, in type 3: the division by zero of the mode routine.
    CalcFault fault;
    for (long i = 0; i < n; ++i) {
      airState = AirState{};
      if (!TryEnterValues(kTempHumidity, 20, 50, 0.55L, fault) || !TryRunMode(kTempHumidity, fault))
        sink = static_cast<std::size_t>(fault.kind);
    }
  } else if (workload == "text") {
    for (long i = 0; i < n; ++i) sink = static_cast<std::size_t>(TextToValue("12.5821"));
  } else if (workload == "fixed4") {
    char buffer[kMaxFixed4Text];
    for (long i = 0; i < n; ++i) sink = Fixed4ToText(Fixed4{575821}, ".", buffer);
  } else {
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  InitFloatingPoint();
  SetDecimalSeparator(".");
  if (argc != 3 || !Run(argv[1], std::atol(argv[2]))) {
    std::fprintf(stderr,
                 "usage: idcalc-count calc1..calc5|mode1..mode5|fault|tryfault|text|fixed4 N\n");
    return 2;
  }
  return 0;
}
