// SPDX-License-Identifier: MIT
// zelk-batch: the calculator without a window. Key characters in, the
// tape (or the display, or the whole state as JSON) out.
#include "batch/batch_main.h"
#include "batch/batch_output.h"

int main(int argc, char** argv) { return zelk::closeOutput(zelk::runBatch(argc, argv)); }
