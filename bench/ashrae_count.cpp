// idcalc-ashrae-count TYPE N: N calculations of the physical model, for counting instructions
// under callgrind (the difference of two sizes is the cost of one). The cases cycle through
// 1,000 valid states of the input type spread over t −40…+50 °C, F 5…100 % and 90–105 kPa.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/air_state.h"
#include "core/ashrae.h"
#include "core/extended.h"

namespace {

using namespace idcalc;

volatile std::int64_t sink;  // keeps every result alive

struct Entry {
  Fixed4 first, second, bar;
};

// Valid entries of the type, made from (t, F, p) states by the model itself.
std::vector<Entry> Cases(int type) {
  std::vector<Entry> cases;
  for (int i = 0; cases.size() < 1000; ++i) {
    const std::int64_t t = -400000 + (i * 7919) % 900001;
    const std::int64_t f = 50000 + (i * 104729) % 950001;
    const Fixed4 bar{900000000 + (i * 15485863LL) % 150000001};
    ashrae::State s;
    CalcFault fault;
    if (!ashrae::TryCalculate(3, {t}, {f}, bar, s, fault)) continue;
    switch (type) {
      case 1:
        cases.push_back({s.moisture, s.enthalpy, bar});
        break;
      case 2:
        cases.push_back({s.airTemp, s.enthalpy, bar});
        break;
      case 3:
        cases.push_back({s.airTemp, s.humidity, bar});
        break;
      case 4:
        cases.push_back({s.airTemp, s.moisture, bar});
        break;
      default:
        cases.push_back({s.airTemp, s.wetBulb, bar});
        break;
    }
  }
  return cases;
}

}  // namespace

int main(int argc, char** argv) {
  InitFloatingPoint();
  const int type = argc == 3 ? std::atoi(argv[1]) : 0;
  if (!IsInputType(type)) {
    std::fprintf(stderr, "usage: idcalc-ashrae-count 1..5 N\n");
    return 2;
  }
  const long n = std::atol(argv[2]);
  const std::vector<Entry> cases = Cases(type);
  ashrae::State s;
  CalcFault fault;
  for (long i = 0; i < n; ++i) {
    const Entry& e = cases[i % cases.size()];
    if (!ashrae::TryCalculate(type, e.first, e.second, e.bar, s, fault)) return 1;
    sink = s.dewPoint.raw + s.wetBulb.raw;
  }
  return 0;
}
