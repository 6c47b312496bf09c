// The physical model's calculation alone on the states of the comparison with the reference
// library (t −5…30 °C, F 10…95 %, 90–105 kPa, two decimals): the extended path, one case at a
// time through the fast path, and blocks through each kernel of lanes; with the share of the
// cases the fast path leaves to the extended path.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "core/ashrae.h"
#include "core/ashrae_fast.h"

namespace idcalc::bench {
namespace {

const std::vector<ashrae::Request>& Requests() {
  static const std::vector<ashrae::Request> requests = [] {
    std::mt19937_64 rng(28);
    std::uniform_real_distribution<double> t(-5, 30), f(10, 95), p(90000, 105000);
    std::vector<ashrae::Request> r(300000);
    for (ashrae::Request& q : r)
      q = {3, Fixed4{std::llround(t(rng) * 100) * 100}, Fixed4{std::llround(f(rng) * 100) * 100},
           Fixed4{std::llround(p(rng)) * 10000}};
    return r;
  }();
  return requests;
}

void BM_AshraeExtended(benchmark::State& state) {
  const auto& requests = Requests();
  std::size_t i = 0;
  for (auto _ : state) {
    const ashrae::Request& q = requests[i++ % requests.size()];
    ashrae::State s;
    CalcFault fault;
    benchmark::DoNotOptimize(
        ashrae::TryCalculateExtended(q.inputType, q.first, q.second, q.barInput, s, fault));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AshraeExtended);

void BM_AshraeOneByOne(benchmark::State& state) {
  const auto& requests = Requests();
  std::size_t i = 0;
  for (auto _ : state) {
    const ashrae::Request& q = requests[i++ % requests.size()];
    ashrae::State s;
    CalcFault fault;
    benchmark::DoNotOptimize(
        ashrae::TryCalculate(q.inputType, q.first, q.second, q.barInput, s, fault));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AshraeOneByOne);

// The kernels on blocks of 256 cases (0 one lane, 1 SSE2, 2 AVX2), and how many of them they left
// to the extended path.
void BM_AshraeKernel(benchmark::State& state) {
  const auto kernel = static_cast<ashrae::fast::Kernel>(state.range(0));
  if (kernel == ashrae::fast::Kernel::Avx2 &&
      ashrae::fast::FastestKernel() != ashrae::fast::Kernel::Avx2)
    return state.SkipWithError("no AVX2 here");
  const auto& requests = Requests();
  std::vector<ashrae::fast::Case> cases;
  for (const ashrae::Request& q : requests)
    cases.push_back({q.first.raw, q.second.raw, q.barInput.raw, q.inputType});
  constexpr std::size_t kBlock = 256;
  ashrae::fast::Result results[kBlock];
  std::size_t at = 0, left = 0, done = 0;
  for (auto _ : state) {
    ashrae::fast::CalculateMany(cases.data() + at, kBlock, results, kernel);
    for (const ashrae::fast::Result& r : results) left += !r.ok;
    done += kBlock;
    at = (at + kBlock) % (cases.size() - kBlock);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(done));
  state.counters["to_extended"] = benchmark::Counter(static_cast<double>(left) / done);
}
BENCHMARK(BM_AshraeKernel)->ArgName("kernel")->DenseRange(0, 2);

// TryCalculateMany as the library's arrays and the batch run it, blocks of 256.
void BM_AshraeMany(benchmark::State& state) {
  const auto& requests = Requests();
  constexpr std::size_t kBlock = 256;
  std::vector<ashrae::Outcome> outcomes(kBlock);
  std::size_t at = 0;
  for (auto _ : state) {
    ashrae::TryCalculateMany(requests.data() + at, kBlock, outcomes.data());
    benchmark::DoNotOptimize(outcomes.data());
    at = (at + kBlock) % (requests.size() - kBlock);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kBlock));
}
BENCHMARK(BM_AshraeMany);

}  // namespace
}  // namespace idcalc::bench
