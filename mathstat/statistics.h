// SPDX-License-Identifier: MIT
// Two-variable statistics: the six sums and what is derived from them.
#pragma once

namespace zelk {

struct Calculator;

void FUNCT_CLRSTATREGS(Calculator& calc);
void FUNCT_EPSILONPLUS(Calculator& calc);
void FUNCT_EPSILONLESS(Calculator& calc);
void FUNCT_CALCMEAN(Calculator& calc);
void FUNCT_WEIGHTEDAVG(Calculator& calc);
void FUNCT_CALCSTDDEV(Calculator& calc);
void FUNCT_LINESTYR(Calculator& calc);
void FUNCT_LINESTXR(Calculator& calc);
// Least-squares line y = a x + b through the summed pairs, and r.
void REGRESSION(Calculator& calc, double* a, double* b, double* coeff_r);

}  // namespace zelk
