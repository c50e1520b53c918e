// SPDX-License-Identifier: MIT
// The slowest inputs of each financial key, pressed through the keypad.
// Every key should finish well within 10 ms.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "engine/calculator.h"
#include "engine/keypad_table.h"
#include "keys/dispatcher.h"
#include "keys/key_feeder.h"

namespace {

using namespace zelk;

struct Fin {
  double n, i, pv, pmt, fv;
};

void load(Calculator& calc, const Fin& f) {
  FIN(calc, Reg_N) = f.n;
  FIN(calc, Reg_I) = f.i;
  FIN(calc, Reg_PV) = f.pv;
  FIN(calc, Reg_PMT) = f.pmt;
  FIN(calc, Reg_FV) = f.fv;
}

void pressKeys(Calculator& calc, const char* keys) {
  KeyFeeder(calc).feed(keys, std::strlen(keys));
}

// Loads the registers and X, then presses `keys`; `solve` makes the first
// TVM key solve, as it would right after another financial key.
void runKey(benchmark::State& state, const Fin& f, double x, bool beg, bool solve, const char* keys,
            bool expectError = false) {
  Calculator calc;
  calc.finance.gBegEndFlag = beg ? 1 : 0;
  for (auto _ : state) {
    load(calc, f);
    X(calc) = x;
    calc.dispatch.gFinStoCalc = solve ? 2 : 0;
    pressKeys(calc, keys);
    // The calculator's memory counts as read; DoNotOptimize on X itself, a
    // double held in a register, can leave X clobbered in an optimized build.
    benchmark::ClobberMemory();
  }
  if ((calc.display.gMsgActive != 0) != expectError) {
    state.SkipWithError(expectError ? "expected an error" : calc.display.lastErrorReason);
  }
  state.counters["X"] = X(calc);
}

// A 40-year monthly loan with a balloon: the i solve runs its 17 passes
// and the check at the end of its range.
void BM_SolveI(benchmark::State& state) {
  runKey(state, {480, 0, 200000, -1200, 50000}, 0, true, true, "i");
}
// Rate too low to matter: about a million periods of counting.
void BM_SolveNPeriodCount(benchmark::State& state) {
  runKey(state, {0, 1e-12, 1, 1, 999999}, 0, false, true, "n");
}
// A negative rate never reaches FV: the count runs to its limit and fails.
void BM_SolveNNeverEnds(benchmark::State& state) {
  runKey(state, {0, -50, 1, 1, 100}, 0, false, true, "n", true);
}
void BM_Amort1000000(benchmark::State& state) {
  // A loan repaid over a million payments.
  runKey(state, {0, 0.0001, 1e8, -200, 0}, 1000000, false, false, "tn");
}
void BM_Soyd32767(benchmark::State& state) {
  runKey(state, {32767, 0, 1e9, 0, 1000}, 32767, false, false, "tp");
}
void BM_Db32767(benchmark::State& state) {
  runKey(state, {32767, 200, 1e9, 0, 1000}, 32767, false, false, "tv");
}

}  // namespace

BENCHMARK(BM_SolveI)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolveNPeriodCount)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolveNNeverEnds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Amort1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Soyd32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Db32767)->Unit(benchmark::kMillisecond);
