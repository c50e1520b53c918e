// SPDX-License-Identifier: MIT
// The stack moves and the five stack operations.
#pragma once

namespace zelk {

struct Calculator;

void LIFTTHESTACK(Calculator& calc);
void DROPTHESTACK(Calculator& calc);

void FUNCT_ENTER(Calculator& calc);
void FUNCT_CLEARXREG(Calculator& calc);
void FUNCT_SWAPXYREGS(Calculator& calc);
void FUNCT_ROLLSTKDOWN(Calculator& calc);
void FUNCT_LASTX(Calculator& calc);

}  // namespace zelk
