// SPDX-License-Identifier: MIT
// The cash-flow results over the largest input: 10,000 rows with counts up
// to 99,999, about 5e8 periods. Every result should take well under 10 ms.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/bench_sequence.h"
#include "finance/cash_flows.h"

namespace {

using namespace zelk;

// A large outlay, then rows of receipts and payments of mixed signs, or
// receipts only (a single change of sign).
std::vector<CashFlowRow> bigFlows(bool mixedSigns) {
  bench::Sequence random(20261216);
  std::vector<CashFlowRow> rows{{-4e8, 1}};
  for (std::size_t j = 1; j < kMaxCashFlowRows; ++j) {
    const double amount = static_cast<double>(random.next() % 3000);
    const double shifted = mixedSigns ? amount - 1000 : amount + 1;
    rows.push_back({shifted, 1 + static_cast<long>(random.next() % kMaxCashFlowCount)});
  }
  return rows;
}

// 100 (1 - 0.5u)(1 - 0.8u)(1 - 1.05u)(1 - 1.1u)(1 - 1.3u)(1 - 1.8u) with
// u = v^m: its seven coefficients m periods apart, each gap made of
// zero rows up to 10,000 rows in all. Six roots, all near 0.
std::vector<CashFlowRow> sixRootFlows() {
  const double factors[] = {0.5, 0.8, 1.05, 1.1, 1.3, 1.8};
  std::vector<double> poly{100};
  for (double f : factors) {
    poly.push_back(0);
    for (std::size_t k = poly.size() - 1; k > 0; --k) poly[k] -= f * poly[k - 1];
  }
  const long zeroRows = (kMaxCashFlowRows - poly.size()) / (poly.size() - 1);
  std::vector<CashFlowRow> rows{{poly[0], 1}};
  for (std::size_t k = 1; k < poly.size(); ++k) {
    rows.insert(rows.end(), zeroRows, CashFlowRow{0, 60});
    rows.push_back({poly[k], 1});
  }
  return rows;
}

// A rate so low that the far rows still count: nothing is cut short.
constexpr double kRate = 1e-6;

void BM_CashFlowNpv(benchmark::State& state) {
  const auto rows = bigFlows(true);
  for (auto _ : state) benchmark::DoNotOptimize(netPresentValue(rows, kRate));
  state.counters["NPV"] = netPresentValue(rows, kRate).value.value_or(0);
}

void BM_CashFlowNfv(benchmark::State& state) {
  const auto rows = bigFlows(true);
  for (auto _ : state) benchmark::DoNotOptimize(netFutureValue(rows, kRate));
}

void BM_CashFlowIrr(benchmark::State& state) {
  const auto rows = bigFlows(state.range(0) != 0);
  InternalRates irr;
  for (auto _ : state) {
    irr = internalRates(rows);
    benchmark::DoNotOptimize(irr);
  }
  if (irr.rates.empty()) state.SkipWithError(irr.why.c_str());
  state.counters["roots"] = static_cast<double>(irr.rates.size());
  state.counters["first"] = irr.rates.empty() ? 0 : irr.rates.front();
}

void BM_CashFlowIrrSixRoots(benchmark::State& state) {
  const auto rows = sixRootFlows();
  InternalRates irr;
  for (auto _ : state) {
    irr = internalRates(rows);
    benchmark::DoNotOptimize(irr);
  }
  if (irr.rates.size() != 6) state.SkipWithError("expected six roots");
  state.counters["roots"] = static_cast<double>(irr.rates.size());
}

void BM_CashFlowMirr(benchmark::State& state) {
  const auto rows = bigFlows(true);
  for (auto _ : state) benchmark::DoNotOptimize(modifiedInternalRate(rows, kRate, 2 * kRate));
}

void BM_CashFlowPayback(benchmark::State& state) {
  const auto rows = bigFlows(true);
  CashFlowPayback payback;
  for (auto _ : state) {
    payback = discountedPayback(rows, kRate);
    benchmark::DoNotOptimize(payback);
  }
  state.counters["period"] = static_cast<double>(payback.period.value_or(-1));
}

}  // namespace

BENCHMARK(BM_CashFlowNpv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CashFlowNfv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CashFlowIrr)->ArgName("mixedSigns")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CashFlowIrrSixRoots)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CashFlowMirr)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CashFlowPayback)->Unit(benchmark::kMillisecond);
