// SPDX-License-Identifier: MIT
// Time value of money: the five store-or-solve keys, 12x, 12/, BEG, END,
// FIN and the two discount functions.
#pragma once

namespace zelk {

struct Calculator;

void FUNCT_FINN(Calculator& calc);
void FUNCT_FINI(Calculator& calc);
void FUNCT_FINPV(Calculator& calc);
void FUNCT_FINPMT(Calculator& calc);
void FUNCT_FINFV(Calculator& calc);
void FUNCT_12MULTIPLY(Calculator& calc);
void FUNCT_12DIVIDE(Calculator& calc);
void FUNCT_BEG(Calculator& calc);
void FUNCT_END(Calculator& calc);
void FUNCT_CLRFINREGS(Calculator& calc);

// (1 + i)^n.
double COMPOUND(double n, double i);
// (1 - (1 + i)^-n) / i, or 0 when i is exactly 0.
double ANNUITY(double n, double i);

}  // namespace zelk
