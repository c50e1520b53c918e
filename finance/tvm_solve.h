// SPDX-License-Identifier: MIT
// The solves of the five TVM keys, called by their keys' entry step.
#pragma once

namespace zelk {

struct Calculator;

void solveN(Calculator& calc);
void solveI(Calculator& calc);
void solvePV(Calculator& calc);
void solvePMT(Calculator& calc);
void solveFV(Calculator& calc);

}  // namespace zelk
