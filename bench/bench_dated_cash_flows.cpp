// SPDX-License-Identifier: MIT
// The dated cash-flow results over the largest input: 10,000 rows on dates
// over thirty years. NPV and all the IRRs should each take at most 10 ms.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/bench_sequence.h"
#include "finance/dated_cash_flows.h"

namespace {

using namespace zelk;

// A large outlay on the first date, then rows on dates in any order over
// thirty years: receipts only (one change of sign), or receipts and
// payments mixed.
std::vector<DatedCashFlow> bigDatedFlows(bool mixedSigns) {
  bench::Sequence random(20261218);
  const Date start{2000, 1, 1};
  std::vector<DatedCashFlow> rows{{start, -4e6}};
  std::string why;
  for (std::size_t j = 1; j < kMaxCashFlowRows; ++j) {
    const double amount = static_cast<double>(random.next() % 3000);
    const Date date = *addDays(start, 1 + random.next() % (30 * 365), why);
    rows.push_back({date, mixedSigns ? amount - 1000 : amount + 1});
  }
  return rows;
}

void BM_DatedCashFlowNpv(benchmark::State& state) {
  const auto rows = bigDatedFlows(true);
  for (auto _ : state) benchmark::DoNotOptimize(datedNetPresentValue(rows, 5));
  state.counters["NPV"] = datedNetPresentValue(rows, 5).value.value_or(0);
}

void BM_DatedCashFlowIrr(benchmark::State& state) {
  const auto rows = bigDatedFlows(state.range(0) != 0);
  InternalRates irr;
  for (auto _ : state) {
    irr = datedInternalRates(rows);
    benchmark::DoNotOptimize(irr);
  }
  if (irr.rates.empty()) state.SkipWithError(irr.why.c_str());
  state.counters["roots"] = static_cast<double>(irr.rates.size());
  state.counters["first"] = irr.rates.empty() ? 0 : irr.rates.front();
}

void BM_DatedCashFlowPayback(benchmark::State& state) {
  const auto rows = bigDatedFlows(false);
  DatedPayback payback;
  for (auto _ : state) {
    payback = datedDiscountedPayback(rows, 5);
    benchmark::DoNotOptimize(payback);
  }
  state.counters["found"] = payback.date ? 1 : 0;
}

}  // namespace

BENCHMARK(BM_DatedCashFlowNpv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DatedCashFlowIrr)
    ->ArgName("mixedSigns")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DatedCashFlowPayback)->Unit(benchmark::kMillisecond);
