// The fast path's kernels: the scalar one, and the kernel on lanes built twice, four lanes as two
// SSE2 registers (any x86-64) and eight as two AVX ones, chosen once by what the processor has.
#include "core/ashrae_fast.h"

#include "core/ashrae_fast_kernel.h"

namespace idcalc::ashrae::fast {
namespace {

// A block of lanes at a time; the last few through one block filled up with the last case.
template <class V>
IDCALC_LANE void Blocks(const Case* cases, std::size_t count, Result* results) {
  constexpr std::size_t n = lanes::kCount<V>;
  std::size_t i = 0;
  for (; i + n <= count; i += n) Solve<V>(cases + i, results + i, false);
  if (i == count) return;
  Case tail[n];
  Result out[n];
  for (std::size_t j = 0; j < n; ++j) tail[j] = cases[i + j < count ? i + j : count - 1];
  Solve<V>(tail, out, false);
  for (std::size_t j = 0; i + j < count; ++j) results[i + j] = out[j];
}

[[gnu::flatten]] void ManySse2(const Case* cases, std::size_t count, Result* results) {
  Blocks<lanes::F64x2x2>(cases, count, results);
}
[[gnu::target("avx2"), gnu::flatten]] void ManyAvx2(const Case* cases, std::size_t count,
                                                    Result* results) {
  Blocks<lanes::F64x8>(cases, count, results);
}

}  // namespace

[[gnu::flatten]] void Calculate(const Case& c, Result& r, bool plane) {
  Solve<double>(&c, &r, plane);
}

Kernel FastestKernel() {
  static const Kernel fastest = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") ? Kernel::Avx2 : Kernel::Sse2;
  }();
  return fastest;
}

void CalculateMany(const Case* cases, std::size_t count, Result* results) {
  CalculateMany(cases, count, results, FastestKernel());
}

void CalculateMany(const Case* cases, std::size_t count, Result* results, Kernel kernel) {
  switch (kernel) {
    case Kernel::Scalar:
      for (std::size_t i = 0; i < count; ++i) Calculate(cases[i], results[i], false);
      return;
    case Kernel::Sse2:
      return ManySse2(cases, count, results);
    case Kernel::Avx2:
      return ManyAvx2(cases, count, results);
  }
}

}  // namespace idcalc::ashrae::fast
