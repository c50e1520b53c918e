// SPDX-License-Identifier: MIT
// The four arithmetic operations and the three percentages.
#pragma once

namespace zelk {

struct Calculator;

void FUNCT_ADD(Calculator& calc);
void FUNCT_SUBTRACT(Calculator& calc);
void FUNCT_MULTIPLY(Calculator& calc);
void FUNCT_DIVIDE(Calculator& calc);
void FUNCT_PERCENT(Calculator& calc);
void FUNCT_DELTAPCT(Calculator& calc);
void FUNCT_PERCENTT(Calculator& calc);

}  // namespace zelk
