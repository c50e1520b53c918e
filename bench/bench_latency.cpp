// SPDX-License-Identifier: MIT
// Worst-case latency of every key under every shift. Each key is pressed
// in a set of prepared states that drive the engine's loops to their
// bounds (a million-payment AMORT, a million-period n count, SOYD and DB
// at year 32,767, the i search) and with the tape at its limit; the time
// of a case is that of its slowest state, and worst_ms is the median press
// in that state, in processor time. The last row gives the slowest key of
// the whole table.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "engine/calculator.h"
#include "engine/keypad_table.h"
#include "engine/mathlib.h"
#include "keys/dispatcher.h"
#include "keys/key_feeder.h"
#include "ui/calculator/headless_front_end.h"

namespace {

using zelk::Calculator;
using zelk::HeadlessFrontEnd;

constexpr int16_t kTopKey = 21;
constexpr int16_t kBotKey = 26;

void typeKeys(Calculator& calc, const std::string& keys) {
  zelk::KeyFeeder(calc).feed(keys.data(), keys.size());
}

struct Scenario {
  const char* name;
  const char* keys;
};

// Key characters as zelk-batch reads them: t is TOP, b is BOT, x is EEX,
// h is CHS; n i v p f store (or, right after another of them, solve).
constexpr Scenario kScenarios[] = {
    // AMORT of a million payments; the payment never pays the loan off.
    {"amort_million", "1x9v1hp.001i1000000"},
    // Counting periods until FV: a rate of 1E-12 % never gets there, so
    // the count runs to its million and gives up. Ends on a stored FV, so
    // the next financial key solves.
    {"count_periods", "1x12hi1v1p1x300f"},
    {"count_periods_beg", "bf1x12hi1v1p1x300f"},
    // A rate search over a million periods.
    {"rate_search_long", "1000000n1x5v1hp1x9hf"},
    // SOYD and DB of year 32,767 of a 32,767-year life.
    {"depreciation_longest", "1000v0f200i32767n32767"},
    // Nine decimals, statistics data, a long number being typed.
    {"entry_nine_decimals", "t912345678.5e3e1\n2e123456789.12"},
    {"sto_prompt", "5m"},
    {"sto_prompt_point", "5m."},
    {"rcl_prompt", "g"},
    {"error_shown", "1\n0/"},
    {"factorial_99", "99"},
};

// The prepared calculators: only the engine state is kept, the tape of
// the timed front end is filled once to its limit.
struct Prepared {
  std::vector<Calculator> states;
  HeadlessFrontEnd fe;
  Calculator calc;

  Prepared() {
    zelk::mathlib::maskFloatingPointExceptions();
    for (const Scenario& s : kScenarios) {
      Calculator c;
      typeKeys(c, s.keys);
      states.push_back(c);
    }
    fe.attach(calc);
    typeKeys(calc, std::string(2100, 'u'));
  }
};

Prepared& prepared() {
  static Prepared p;
  return p;
}

double gSlowestMs = 0;
std::string gSlowestCase;

// The key's own time: the processor time of this thread, which a busy
// machine's other processes do not inflate the way they do the clock.
double threadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double median(std::vector<double>& v) {
  std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

void BM_KeyLatency(benchmark::State& state) {
  Prepared& p = prepared();
  const auto key = static_cast<int16_t>(state.range(0));
  const auto shift = static_cast<int>(state.range(1));
  std::vector<std::vector<double>> samples(p.states.size());
  for (auto _ : state) {
    double slowest = 0;
    for (size_t s = 0; s < p.states.size(); ++s) {
      p.calc = p.states[s];
      zelk::installFrontEnd(p.calc, &p.fe);
      if (shift == 1) zelk::EXECUTEPART(p.calc, kTopKey);
      if (shift == 2) zelk::EXECUTEPART(p.calc, kBotKey);
      const double start = threadSeconds();
      zelk::EXECUTEPART(p.calc, key);
      const double took = threadSeconds() - start;
      samples[s].push_back(took);
      slowest = std::max(slowest, took);
    }
    state.SetIterationTime(slowest);
  }
  // The slowest state decides; within a state the median press, so that
  // a page fault or an interrupt does not pass for the key's cost.
  double worstMs = 0;
  size_t worst = 0;
  for (size_t s = 0; s < samples.size(); ++s) {
    const double ms = median(samples[s]) * 1e3;
    if (ms > worstMs) {
      worstMs = ms;
      worst = s;
    }
  }
  state.counters["worst_ms"] = worstMs;
  static const char* const kShiftNames[] = {"plain", "TOP", "BOT"};
  const zelk::gCalcPart& part = zelk::gPartsTable[key];
  const std::string label = std::string(kShiftNames[shift]) + " " +
                            (key == 0 ? std::string("Ent") : std::string(1, part.KeyCharCode[0])) +
                            ", slowest in " + kScenarios[worst].name;
  state.SetLabel(label);
  if (worstMs > gSlowestMs) {
    gSlowestMs = worstMs;
    gSlowestCase = label;
  }
}

void keysAndShifts(benchmark::internal::Benchmark* b) {
  for (int shift = 0; shift < 3; ++shift) {
    for (int key = 0; key < zelk::kKeyCount; ++key) b->Args({key, shift});
  }
}
BENCHMARK(BM_KeyLatency)
    ->Apply(keysAndShifts)
    ->ArgNames({"key", "shift"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.05);

// Reports the slowest single press of the rows above (run it last).
void BM_KeyLatencySlowestOfAll(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(gSlowestMs);
  state.counters["worst_ms"] = gSlowestMs;
  state.SetLabel(gSlowestCase);
}
BENCHMARK(BM_KeyLatencySlowestOfAll)->Iterations(1);

}  // namespace
