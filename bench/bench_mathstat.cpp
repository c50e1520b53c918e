// SPDX-License-Identifier: MIT
// Figures for the slowest statistics and mathematics keys: the factorial
// of 99 (98 multiplications) and a full pass of sums and derived values.
#include <benchmark/benchmark.h>

#include "engine/calculator.h"
#include "mathstat/math_functions.h"
#include "mathstat/statistics.h"

namespace {

void BM_Factorial99(benchmark::State& state) {
  zelk::Calculator calc;
  for (auto _ : state) {
    zelk::X(calc) = 99;
    zelk::FUNCT_NFACTORIAL(calc);
    benchmark::DoNotOptimize(zelk::X(calc));
  }
}
BENCHMARK(BM_Factorial99);

// Σ+ of 1000 pairs, then the means, deviations and both estimates.
void BM_StatisticsPass(benchmark::State& state) {
  for (auto _ : state) {
    zelk::Calculator calc;
    for (int k = 0; k < 1000; ++k) {
      zelk::Y(calc) = 3.0 * k + 1;
      zelk::X(calc) = k;
      zelk::FUNCT_EPSILONPLUS(calc);
    }
    zelk::FUNCT_CALCMEAN(calc);
    zelk::FUNCT_CALCSTDDEV(calc);
    zelk::FUNCT_LINESTYR(calc);
    zelk::FUNCT_LINESTXR(calc);
    benchmark::DoNotOptimize(zelk::X(calc));
  }
}
BENCHMARK(BM_StatisticsPass);

}  // namespace
