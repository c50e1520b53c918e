// SPDX-License-Identifier: MIT
// Key presses per second through EXECUTEPART with the headless front end,
// for a realistic mix: typing numbers, ENTER, arithmetic, RCL, the separator.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "engine/calculator.h"
#include "engine/keypad_table.h"
#include "keys/dispatcher.h"
#include "ui/calculator/headless_front_end.h"

namespace {

// Counts heap allocations, to show that a key allocates nothing.
size_t gAllocations = 0;

std::vector<int16_t> keysOf(const char* text) {
  std::vector<int16_t> keys;
  for (const char* c = text; *c; ++c) keys.push_back(*c == '\n' ? 0 : zelk::keyForChar(*c));
  return keys;
}

void BM_KeyMix(benchmark::State& state) {
  zelk::HeadlessFrontEnd fe;
  zelk::Calculator calc;
  fe.attach(calc);
  // A bill: amounts typed, summed, a percentage, a register stored and
  // recalled, a separator line.
  const std::vector<int16_t> keys = keysOf("1250.75\n310.2+84.99+m3u15%-g3*2/\n.5+ds");
  size_t pressed = 0;
  const size_t allocationsBefore = gAllocations;
  for (auto _ : state) {
    for (int16_t k : keys) zelk::EXECUTEPART(calc, k);
    pressed += keys.size();
  }
  state.counters["keys_per_second"] =
      benchmark::Counter(static_cast<double>(pressed), benchmark::Counter::kIsRate);
  state.counters["allocations_per_key"] =
      static_cast<double>(gAllocations - allocationsBefore) / static_cast<double>(pressed);
  state.SetLabel("goal: keys_per_second >= 10M (release)");
}
BENCHMARK(BM_KeyMix);

}  // namespace

void* operator new(size_t size) {
  ++gAllocations;
  if (void* p = std::malloc(size)) return p;
  throw std::bad_alloc();
}
// GCC, inlining the replaced operator new into a caller, takes the free
// below for a mismatch with it; both come from malloc.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
