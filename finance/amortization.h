// SPDX-License-Identifier: MIT
// AMORT and simple interest.
#pragma once

namespace zelk {

struct Calculator;

void FUNCT_AMORT(Calculator& calc);
void FUNCT_SIMPLEINT(Calculator& calc);

// Whether n, PV, i and |PMT| are still exactly what the last AMORT left and
// used, so that calc.finance.amortized describes the loan in them.
bool amortizedStillCurrent(const Calculator& calc);

}  // namespace zelk
