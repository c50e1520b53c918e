// SPDX-License-Identifier: MIT
// One run of zelk-batch, callable in process (the program and the fuzzer).
#pragma once

namespace zelk {

// Reads the arguments, presses the keys (from the arguments or standard
// input), keeps the state and writes the output on standard output.
// Returns the exit status; standard output is left open.
int runBatch(int argc, char** argv);

}  // namespace zelk
