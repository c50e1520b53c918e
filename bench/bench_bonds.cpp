// SPDX-License-Identifier: MIT
// A 40-year quarterly bond, 160 coupons: its figures at a yield (one sum
// over the coupons) and at a clean price (the yield solve), on each basis.
// Both should take microseconds.
#include <benchmark/benchmark.h>

#include "finance/bond.h"

namespace {

using namespace zelk;

BondTerms fortyYearBond(int basis) {
  return BondTerms{{2024, 3, 7}, {2064, 2, 29}, 4.75, 100, 4, basis};
}

void BM_BondAtYield(benchmark::State& state) {
  const BondTerms bond = fortyYearBond(static_cast<int>(state.range(0)));
  BondResult result;
  for (auto _ : state) {
    result = bondAtYield(bond, 5.5);
    benchmark::DoNotOptimize(result);
  }
  if (!result.figures) {
    state.SkipWithError(result.why.c_str());
    return;
  }
  state.counters["price"] = result.figures->price;
}

void BM_BondAtPrice(benchmark::State& state) {
  const BondTerms bond = fortyYearBond(static_cast<int>(state.range(0)));
  // A price far from par makes the solve walk further from its first guess.
  const double price = static_cast<double>(state.range(1));
  BondResult result;
  for (auto _ : state) {
    result = bondAtPrice(bond, price);
    benchmark::DoNotOptimize(result);
  }
  if (!result.figures) {
    state.SkipWithError(result.why.c_str());
    return;
  }
  state.counters["yield"] = result.figures->yieldPercent;
}

}  // namespace

BENCHMARK(BM_BondAtYield)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BondAtPrice)
    ->Args({0, 87})
    ->Args({1, 87})
    ->Args({1, 20})
    ->Args({1, 400})
    ->Unit(benchmark::kMicrosecond);
