// SPDX-License-Identifier: MIT
// Key presses recorded by the undo history on a full tape, the memory of
// the 1,000 steps it keeps, and undo with redo.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/calculator.h"
#include "engine/keypad_table.h"
#include "ui/calculator/headless_front_end.h"
#include "ui/calculator/undo_history.h"

namespace {

std::vector<int16_t> keysOf(const char* text) {
  std::vector<int16_t> keys;
  for (const char* c = text; *c; ++c) keys.push_back(*c == '\n' ? 0 : zelk::keyForChar(*c));
  return keys;
}

// The same bill as the plain key benchmark.
const std::vector<int16_t> kBill = keysOf("1250.75\n310.2+84.99+m3u15%-g3*2/\n.5+ds");

// A tape at its limit: every line written drops the oldest.
void fillTape(zelk::HeadlessFrontEnd& fe) {
  std::string text = "0";
  for (int k = 1; text.size() < zelk::kTapeLimit - 40; ++k)
    text += "\r\n" + std::to_string(k % 1000) + ".25";
  text += "\r\n" + std::string(zelk::kTapeLimit - text.size() - 2, '=');
  fe.tape().restore(text);
}

struct Rig {
  Rig() {
    fe.attach(calc);
    fillTape(fe);
  }
  zelk::HeadlessFrontEnd fe;
  zelk::Calculator calc;
  zelk::UndoHistory history{calc, fe.tape(), fe.edit()};
};

void BM_KeysWithHistory(benchmark::State& state) {
  Rig r;
  size_t pressed = 0;
  for (auto _ : state) {
    for (int16_t k : kBill) r.history.pressKey(k);
    pressed += kBill.size();
  }
  state.counters["keys_per_second"] =
      benchmark::Counter(static_cast<double>(pressed), benchmark::Counter::kIsRate);
  state.counters["tape_chars"] = r.fe.edit().textLength();
  state.counters["steps_kept"] = r.history.undoCount();
  state.SetLabel("goal: keys_per_second >= 2M (release)");
}
BENCHMARK(BM_KeysWithHistory);

// The bytes the history holds once it keeps its 1,000 steps of a full tape.
void BM_HistoryMemory(benchmark::State& state) {
  size_t bytes = 0;
  int steps = 0;
  for (auto _ : state) {
    Rig r;
    for (int n = 0; n < 3 * zelk::UndoHistory::kDefaultDepth; ++n)
      r.history.pressKey(kBill[static_cast<size_t>(n) % kBill.size()]);
    bytes = r.history.memoryBytes();
    steps = r.history.undoCount();
  }
  state.counters["steps"] = steps;
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["bytes_per_step"] = static_cast<double>(bytes) / steps;
  state.counters["calculator_bytes"] = sizeof(zelk::Calculator);
}
BENCHMARK(BM_HistoryMemory)->Unit(benchmark::kMillisecond);

// Undo and redo of the newest step, each putting the state and the tape back.
void BM_UndoRedo(benchmark::State& state) {
  Rig r;
  for (int16_t k : kBill) r.history.pressKey(k);
  size_t moves = 0;
  for (auto _ : state) {
    r.history.undo();
    r.history.redo();
    moves += 2;
  }
  state.counters["moves_per_second"] =
      benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_UndoRedo);

}  // namespace
