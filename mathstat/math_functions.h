// SPDX-License-Identifier: MIT
// Functions of X (and the power of Y and X).
#pragma once

namespace zelk {

struct Calculator;

void FUNCT_SQUAREROOT(Calculator& calc);
void FUNCT_YTOXPOWER(Calculator& calc);
void FUNCT_RECIPROCAL(Calculator& calc);
void FUNCT_NFACTORIAL(Calculator& calc);
void FUNCT_ETOXPOWER(Calculator& calc);
void FUNCT_NATURALLOG(Calculator& calc);
void FUNCT_ROUND(Calculator& calc);
void FUNCT_INTG(Calculator& calc);
void FUNCT_FRAC(Calculator& calc);

}  // namespace zelk
