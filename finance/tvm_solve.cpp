// Placeholder: the solves are being written.
#include "finance/tvm_solve.h"

namespace zelk {

void solveN(Calculator&) {}
void solveI(Calculator&) {}
void solvePV(Calculator&) {}
void solvePMT(Calculator&) {}
void solveFV(Calculator&) {}

}  // namespace zelk
