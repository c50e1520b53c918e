// SPDX-License-Identifier: MIT
// What one write of the kept state costs: the JSON text of a calculator
// with a full tape, and the atomic write (temporary file, flush, rename).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "engine/calculator.h"
#include "ui/files/atomic_file.h"
#include "ui/files/state_file.h"

namespace {

std::string fullTape() {
  std::string tape = "          0.00";
  while (tape.size() + 16 < 32000) tape += "\r\n1234567.89";
  return tape;
}

void BM_SerializeState(benchmark::State& state) {
  zelk::Calculator calc;
  for (int k = 0; k < zelk::kDataRegCount; ++k) calc.regs.gDataRegs[k].gRegister = k / 7.0;
  const std::string tape = fullTape();
  for (auto _ : state) benchmark::DoNotOptimize(zelk::serializeState(calc, tape));
}
BENCHMARK(BM_SerializeState);

void BM_WriteStateAtomically(benchmark::State& state) {
  zelk::Calculator calc;
  const std::string text = zelk::serializeState(calc, fullTape());
  char dir[] = "/tmp/zelk-bench-XXXXXX";
  if (mkdtemp(dir) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string path = std::string(dir) + "/state.json";
  std::string error;
  for (auto _ : state) {
    if (!zelk::writeFileAtomically(path, text, error)) state.SkipWithError(error.c_str());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  unlink(path.c_str());
  rmdir(dir);
}
BENCHMARK(BM_WriteStateAtomically)->Unit(benchmark::kMillisecond);

}  // namespace
